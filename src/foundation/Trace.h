#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

// The log, written with the patterns of the translated texts: "{0} of {1}".
class Trace {
public:
    static void Log(std::string_view pattern, const auto&... values) { ::Log::Info("{}", Format(pattern, values...)); }
    static void LogWarning(std::string_view pattern, const auto&... values) {
        ::Log::Warning("{}", Format(pattern, values...));
    }
    static void LogError(std::string_view pattern, const auto&... values) {
        ::Log::Error("{}", Format(pattern, values...));
    }
    // Traces are never shown to the player.
    static void Toast(std::string_view /*text*/) {}
};
