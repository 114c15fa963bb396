/*
 * Draws from a 64-bit Mersenne Twister with its own arithmetic instead of the standard
 * distributions, whose results differ between libraries.
 */
#include "engine/core/Random.h"

namespace {
constexpr uint64_t kLooksSalt = 0x9E3779B97F4A7C15;  // so that the two streams never run in step
}

int RandomStream::Range(int min, int end) {
    // An empty range draws nothing, so the stream does not advance.
    if (end <= min) return min;
    // Counted in 64 bits because the span can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    return static_cast<int>(min + static_cast<int64_t>(Bits() % (static_cast<int64_t>(end) - min)));
}

float RandomStream::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    // 24 bits fit a float exactly, so the factor stops at 1 - 2^-24 and never rounds up to 1.
    return min + (max - min) * std::ldexp(static_cast<float>(Bits() >> (64 - kMantissaBits)), -kMantissaBits);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The square root spreads the points evenly over the area; a plain factor would crowd them at
    // the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

void Random::Seed(uint64_t seed) {
    Play().Seed(seed);
    Looks().Seed(seed ^ kLooksSalt);
}

RandomStream& Random::Play() {
    static RandomStream stream{std::random_device()()};
    return stream;
}

RandomStream& Random::Looks() {
    static RandomStream stream{std::random_device()()};
    return stream;
}
