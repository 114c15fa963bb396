// How the boards of a battle are cut from the built-in pictures. Every client and the battle server must agree on it.
#pragma once

#include "data/FrameData.h"

class BattlePictures {
public:
    static constexpr int kSeeds = 16;
    static constexpr int kBoardsOfFour = 4;

    // For a round of the 20-player mode, and for a duel.
    static FrameData ForRound(const ColorGrid& colors, int seed);
    // For one player of a battle of four.
    static FrameData ForOneOfFour(const ColorGrid& colors, int seed);
};
