// The standard Base64 encoding: RFC 4648 alphabet, "=" padding, no line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    // None when the text is not Base64.
    static std::optional<Bytes> Decode(std::string_view text);
};
