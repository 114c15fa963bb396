#include "engine/core/Random.h"

#include <random>

namespace {
std::mt19937_64 generator{std::random_device()()};
}

void Random::Seed(uint64_t seed) {
    generator.seed(seed);
}

uint64_t Random::Bits() {
    return generator();
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Bits() % (static_cast<int64_t>(end) - min)));
}

float Random::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    return min + (max - min) * std::ldexp(static_cast<float>(Bits() >> (64 - kMantissaBits)), -kMantissaBits);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}
