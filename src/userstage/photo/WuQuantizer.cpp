/*
 * Reduces pixels to a palette of limited size and an index for each pixel. Pixels are first
 * gathered into a histogram over the top five bits of each channel, alpha included. Starting from
 * one box with the whole histogram, the box with the greatest variance is cut in two until there
 * are enough boxes or none can be cut. Each box's mean becomes a colour, and a table from
 * histogram key to palette index maps the pixels.
 */
#include "userstage/photo/WuQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kChannels = 4;
constexpr int kLevelBits = 5;
constexpr int kLevels = 1 << kLevelBits;
constexpr int kKeys = 1 << (kLevelBits * kChannels);

std::array<int, kChannels> ChannelsOf(Color32 color) {
    return {color.r, color.g, color.b, color.a};
}

// The sums over some pixels from which their mean and variance follow.
struct Moments {
    double weight = 0;
    std::array<double, kChannels> sums{};
    double squares = 0;

    void Add(Color32 color) {
        ++weight;
        for (int channel = 0; const int value : ChannelsOf(color)) {
            sums[channel++] += value;
            squares += value * value;
        }
    }

    // A sign of -1 takes the other's pixels out again, which lets Cut move slices from one side to
    // the other without a new sum.
    void Add(const Moments& other, double sign = 1) {
        weight += sign * other.weight;
        squares += sign * other.squares;
        for (int channel = 0; channel < kChannels; ++channel) sums[channel] += sign * other.sums[channel];
    }

    // The sum of squared distances from the mean, not divided by the weight, so larger groups
    // count for more. Values 10 and 20 in one channel give 500 - 900 / 2 = 50. The weight must not
    // be zero.
    double Variance() const {
        double meanSquares = 0;
        for (const double sum : sums) meanSquares += sum * sum / weight;
        return squares - meanSquares;
    }

    Color32 Mean() const {
        const auto mean = [this](int channel) { return static_cast<uint8_t>(std::lround(sums[channel] / weight)); };
        return {mean(0), mean(1), mean(2), mean(3)};
    }
};

// A cell of the histogram. Only those that hold pixels exist.
struct Bin {
    int key;
    Moments moments;

    int Level(int channel) const { return key >> (channel * kLevelBits) & (kLevels - 1); }
};

struct Box {
    explicit Box(std::span<Bin> bins) : bins(bins) {
        for (const Bin& bin : bins) moments.Add(bin.moments);
    }

    double Priority() const { return bins.size() > 1 ? moments.Variance() : -1; }

    // A view into the histogram's vector, which must outlive the box and not grow.
    std::span<Bin> bins;
    Moments moments;
};

int KeyOf(Color32 color) {
    int key = 0;
    for (int channel = 0; const int value : ChannelsOf(color)) {
        // A value of 200 becomes level 25, as the low three bits are dropped.
        key |= value >> (8 - kLevelBits) << (channel++ * kLevelBits);
    }
    return key;
}

std::vector<Bin> Histogram(std::span<const Color32> pixels) {
    std::vector<Bin> bins;
    std::vector<int> binOfKey(kKeys, -1);
    for (const Color32 pixel : pixels) {
        const int key = KeyOf(pixel);
        if (binOfKey[key] < 0) {
            binOfKey[key] = static_cast<int>(bins.size());
            bins.push_back({key, {}});
        }
        bins[binOfKey[key]].moments.Add(pixel);
    }
    return bins;
}

// The box must have two bins or more.
std::pair<Box, Box> Cut(const Box& box) {
    double leastVariance = HUGE_VAL;
    int bestChannel = 0;
    int bestLevel = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        std::array<Moments, kLevels> slices;
        for (const Bin& bin : box.bins) slices[bin.Level(channel)].Add(bin.moments);

        Moments lower;
        Moments upper = box.moments;
        for (int level = 0; level < kLevels; ++level) {
            lower.Add(slices[level]);
            upper.Add(slices[level], -1);
            // A cut here would leave one side empty, and its variance would divide by a zero
            // weight.
            if (lower.weight == 0 || upper.weight == 0) continue;
            if (const double variance = lower.Variance() + upper.Variance(); variance < leastVariance) {
                leastVariance = variance;
                bestChannel = channel;
                bestLevel = level;
            }
        }
    }
    const auto isLower = [&](const Bin& bin) { return bin.Level(bestChannel) <= bestLevel; };
    // Reorders only this box's part of the histogram, so the views of other boxes stay valid.
    const auto middle = std::partition(box.bins.begin(), box.bins.end(), isLower);
    return {Box({box.bins.begin(), middle}), Box({middle, box.bins.end()})};
}

}  // namespace

WuQuantizer::Result WuQuantizer::Quantize(std::span<const Color32> pixels, int colorCount) {
    if (colorCount < 1 || colorCount > kMostColors) throw std::invalid_argument("a palette has 1 to 256 colours");
    if (pixels.empty()) return {};

    std::vector<Bin> bins = Histogram(pixels);
    std::vector<Box> boxes{Box(bins)};
    while (std::ssize(boxes) < colorCount) {
        Box& widest = *std::ranges::max_element(boxes, {}, &Box::Priority);
        // Boxes of one bin rank last, so if the best has only one, none can be cut and the palette
        // stays smaller than asked.
        if (widest.bins.size() < 2) break;
        const auto [lower, upper] = Cut(widest);
        // Must come before push_back, which may move the boxes and leave this reference dangling.
        widest = lower;
        boxes.push_back(upper);
    }

    Result result;
    std::vector<uint8_t> indexOfKey(kKeys);
    for (const Box& box : boxes) {
        for (const Bin& bin : box.bins) indexOfKey[bin.key] = static_cast<uint8_t>(result.palette.size());
        result.palette.push_back(box.moments.Mean());
    }
    result.indices.reserve(pixels.size());
    for (const Color32 pixel : pixels) result.indices.push_back(indexOfKey[KeyOf(pixel)]);
    return result;
}
