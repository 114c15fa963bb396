// The generator from which all clients of a battle draw the same numbers. Its presets and steps are part of the
// protocol. Main thread only.
#pragma once

#include <cstdint>

class Well512 {
public:
    // Restarts from one of the 16 presets; keys outside 0..15 select the nearer end.
    static void SetKey(int key);

    static uint32_t Next();
    // In [min, max), or min when they are equal; always takes one step.
    static int Next(int min, int max);
    static uint32_t Next(uint32_t max);
};
