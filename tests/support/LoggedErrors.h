// A logged error fails the test unless the test takes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

inline std::vector<std::string> TakeLoggedErrors() {
    static Log::Reader reader;
    return reader.TakeErrors();
}
