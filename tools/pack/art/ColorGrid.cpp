/*
 * Reduces a picture to a square grid of cells in a few colours. The opaque pixels are first
 * counted in coarse colour bins, from which a starting palette is picked and then refined by
 * repeated averaging. The picture is then sampled at several points per cell, and the samples vote
 * for the palette colour that the cell gets.
 */
#include "tools/pack/art/ColorGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pack {
namespace {

constexpr int kBinBits = 4;
constexpr int kBinCount = 1 << 3 * kBinBits;
constexpr int kRefinements = 8;
constexpr int kSamplesPerSide = 6;
constexpr int kOpaque = 128;
constexpr float kAlikeDistance = 0.045f;
constexpr float kDarkLuminance = 0.27f;
constexpr float kDarkWeight = 1.8f;

// Mean divides by the weight, so it may be asked only of a cluster that holds pixels.
struct Cluster {
    Color sum = Color::Clear();  // its alpha counts the pixels

    float Weight() const { return sum.a; }
    Color Mean() const { return sum * (1 / sum.a); }
};

// Keeps the top four bits of each channel: red 255, green 128, blue 16 become 15, 8, 1, which is
// bin 3969 of 4096.
int BinOf(Color32 pixel) {
    constexpr int kShift = 8 - kBinBits;
    return (pixel.r >> kShift) << 2 * kBinBits | (pixel.g >> kShift) << kBinBits | pixel.b >> kShift;
}

// Squared, and weighted roughly as the eye does.
float Distance(const Color& a, const Color& b) {
    const Color d = a - b;
    return 0.9f * d.r * d.r + 1.4f * d.g * d.g + 0.7f * d.b * d.b;
}

size_t Nearest(const std::vector<Color>& palette, const Color& color) {
    size_t best = 0;
    for (size_t i = 1; i < palette.size(); ++i) {
        if (Distance(palette[i], color) < Distance(palette[best], color)) best = i;
    }
    return best;
}

std::vector<Cluster> Histogram(const Bitmap& picture) {
    std::vector<Cluster> bins(kBinCount);
    for (const Color32 pixel : picture.Pixels()) {
        if (pixel.a < kOpaque) continue;
        Cluster& bin = bins[BinOf(pixel)];
        bin.sum = bin.sum + pixel.ToColor().WithAlpha(1);
    }
    // Later steps take the mean of each bin, which an empty one doesn't have.
    std::erase_if(bins, [](const Cluster& bin) { return bin.Weight() == 0; });
    return bins;
}

// Each next colour is the one that is both common and far from those chosen.
std::vector<Color> FirstGuess(const std::vector<Cluster>& bins, int colorCount) {
    // Starts from the commonest colour; `bins` must not be empty.
    std::vector<Color> palette = {std::ranges::max(bins, {}, &Cluster::Weight).Mean()};
    const auto merit = [&](const Cluster& bin) {
        const float distance = Distance(palette[Nearest(palette, bin.Mean())], bin.Mean());
        // The root tempers the count: four times the pixels only double the merit.
        return distance < kAlikeDistance ? 0 : distance * std::sqrt(bin.Weight());
    };
    while (std::ssize(palette) < colorCount) {
        const Cluster best = std::ranges::max(bins, {}, merit);
        // The palette may end up smaller than asked for when the remaining colours are too alike.
        if (merit(best) == 0) break;
        palette.push_back(best.Mean());
    }
    return palette;
}

std::vector<Color> ChoosePalette(const std::vector<Cluster>& bins, int colorCount) {
    std::vector<Color> palette = FirstGuess(bins, colorCount);
    for (int round = 0; round < kRefinements; ++round) {
        std::vector<Cluster> clusters(palette.size());
        for (const Cluster& bin : bins) {
            Cluster& cluster = clusters[Nearest(palette, bin.Mean())];
            cluster.sum = cluster.sum + bin.sum;
        }
        for (size_t i = 0; i < palette.size(); ++i) {
            // A colour that drew no bins stays as it was.
            if (clusters[i].Weight() > 0) palette[i] = clusters[i].Mean();
        }
    }
    return palette;
}

// Keeps thin dark outlines alive: 10 dark samples make 18 votes and beat 17 light ones.
float VoteOf(const Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < kDarkLuminance ? kDarkWeight : 1;
}

// Finds each bin's nearest colour once.
class Matcher {
public:
    explicit Matcher(std::vector<Color> palette) : palette(std::move(palette)) {}

    Color32 ColorOfCell(const Bitmap& samples, int column, int row) {
        std::vector<float> votes(palette.size());
        int covered = 0;
        const Bitmap cell =
            samples.Cropped({column * kSamplesPerSide, row * kSamplesPerSide, kSamplesPerSide, kSamplesPerSide});
        for (const Color32 pixel : cell.Pixels()) {
            if (pixel.a < kOpaque) continue;
            int& match = matches[BinOf(pixel)];
            // The first pixel met in a bin settles the match for all later ones in it.
            if (match < 0) match = static_cast<int>(Nearest(palette, pixel.ToColor()));
            votes[match] += VoteOf(palette[match]);
            ++covered;
        }
        // Of 36 samples, 17 covered leave the cell clear and 18 colour it.
        if (covered * 2 < kSamplesPerSide * kSamplesPerSide) return {};
        return Color32::From(palette[std::ranges::max_element(votes) - votes.begin()].WithAlpha(1));
    }

private:
    std::vector<Color> palette;
    std::vector<int> matches = std::vector<int>(kBinCount, -1);
};

}  // namespace

Bitmap ReduceToGrid(const Bitmap& picture, int side, int colorCount) {
    Bitmap grid(side, side);
    const std::vector<Cluster> bins = Histogram(picture);
    if (bins.empty()) return grid;

    const int longer = std::max(picture.Width(), picture.Height());
    // The square is centred on the picture: 100 by 60 is cropped from 0, -20 at 100 by 100.
    const Bitmap square =
        picture.Cropped({(picture.Width() - longer) / 2, (picture.Height() - longer) / 2, longer, longer});
    // Point sampling mixes no neighbours, so no in-between colours get a vote.
    const Bitmap samples = square.Resized(side * kSamplesPerSide, side * kSamplesPerSide, Filter::Point);
    Matcher matcher(ChoosePalette(bins, colorCount));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) grid.At(column, row) = matcher.ColorOfCell(samples, column, row);
    }
    return grid;
}

}  // namespace pack
