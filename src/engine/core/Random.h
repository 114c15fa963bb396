// The main thread's randomness. The driver seeds it, so that a run repeats exactly.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

class Random {
public:
    static void Seed(uint64_t seed);

    static uint64_t Bits();
    static int Range(int min, int end);        // min <= n < end; min when that is empty
    static float Range(float min, float max);  // between the two
    static float Value() { return Range(0.f, 1.f); }
    static Vec2 InsideUnitCircle();

    // The list must not be empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
};
