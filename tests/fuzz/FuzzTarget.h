// The readers of outside bytes. Each must survive any input without a crash or an exception; it may log the damage.
// They run in a client that has signed in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Bytes.h"

namespace drive {
class Session;
}

struct FuzzTarget {
    std::string name;
    std::vector<Bytes> (*seeds)();  // sound inputs to start from
    void (*read)(ByteView input);

    static const std::vector<FuzzTarget>& All();
    // The client, for the readers that run frames.
    static inline drive::Session* session = nullptr;
};
