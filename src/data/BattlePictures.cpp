/*
 * Picks the cutting pattern by the seed modulo the pattern count, so seeds that far apart share a
 * pattern. The two battle kinds differ only in their longest line.
 */
#include "data/BattlePictures.h"

#include "data/Define.h"
#include "data/MapCreater.h"

namespace {

constexpr int kLongestLineOfFour = 15;

FrameData Cut(const ColorGrid& colors, int seed, int longestLine) {
    return MapCreater(seed % MapCreater::kRandomPatterns).MakeFrameData(colors, longestLine);
}

}  // namespace

FrameData BattlePictures::ForRound(const ColorGrid& colors, int seed) {
    return Cut(colors, seed, Define::LimitP20Length);
}

FrameData BattlePictures::ForOneOfFour(const ColorGrid& colors, int seed) {
    return Cut(colors, seed, kLongestLineOfFour);
}
