// The servers' own randomness, apart from the client's, which belongs to the main thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace servers {

class Dice {
public:
    explicit Dice(uint64_t seed) : generator(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(generator); }

    bool Chance(float percent) { return std::uniform_real_distribution(0.0f, 100.0f)(generator) < percent; }

    uint64_t Bits() { return generator(); }

    /// `choices` must not be empty.
    template <class Range>
    const auto& Pick(const Range& choices) {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

    template <class Range>
    void Shuffle(Range& range) {
        std::ranges::shuffle(range, generator);
    }

    /// An index into `weights`, each as likely as its weight.
    template <class Range>
    int PickWeighted(const Range& weights) {
        return std::discrete_distribution(std::begin(weights), std::end(weights))(generator);
    }

private:
    std::mt19937_64 generator;
};

}  // namespace servers
