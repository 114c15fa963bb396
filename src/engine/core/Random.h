// The main thread's randomness. The driver seeds it, so that a run repeats exactly.
//
// There are two streams. `Random` is what the play draws: the board's blocks and bombs, a bonus item, the line that a
// resumed stage takes back. `Random::Looks` is what only changes how a screen looks or sounds: particles, a swerve, a
// hint, a tune. Particles draw in every frame in which they are shown, so a screen that shows more or less of them, or
// for longer, would otherwise change what the next stage deals.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "engine/core/Math.h"

class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : generator(seed) {}
    void Seed(uint64_t seed) { generator.seed(seed); }

    uint64_t Bits() { return generator(); }
    int Range(int min, int end);        // min <= n < end; min when that is empty
    float Range(float min, float max);  // between the two
    float Value() { return Range(0.f, 1.f); }
    Vec2 InsideUnitCircle();

    // The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::mt19937_64 generator;
};

class Random {
public:
    // Both streams, each from a seed of its own.
    static void Seed(uint64_t seed);

    static RandomStream& Looks();

    static uint64_t Bits() { return Play().Bits(); }
    static int Range(int min, int end) { return Play().Range(min, end); }
    static float Range(float min, float max) { return Play().Range(min, max); }
    static float Value() { return Play().Value(); }
    static Vec2 InsideUnitCircle() { return Play().InsideUnitCircle(); }

    template <class List>
    static const auto& Pick(const List& list) {
        return Play().Pick(list);
    }

    template <class List>
    static void Shuffle(List& list) {
        Play().Shuffle(list);
    }

private:
    static RandomStream& Play();
};
