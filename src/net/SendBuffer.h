// One outgoing frame, header first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SendBuffer {
    bool pool = false;  // returns to its connection's pool once sent
    std::vector<uint8_t> buff;
    size_t offset = 0;  // bytes that the socket has taken
    size_t msgLength = 0;

    std::span<const uint8_t> Remaining() const { return std::span(buff).subspan(offset, msgLength - offset); }
};
