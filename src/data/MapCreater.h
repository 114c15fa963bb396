// Cuts a grid of colours into a stage picture. The clients of a battle each cut their own and must agree, so every
// step and order of the cutting is part of the protocol.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/Coordinate.h"
#include "data/FrameData.h"

class MapCreater {
public:
    enum Dir { Left, Up, Down, Right, Max };
    using Pattern = std::array<Dir, Max>;  // the order in which a walk tries the directions

    struct Node {
        static constexpr int kFree = 0;
        static constexpr int kFixed = -1;

        Coordinate coordinate;
        int id = kFree;  // or the number of the walk or line that has the cell
        EdtColor color;
        std::array<Node*, Max> surNodes{};  // the neighbours of the same colour class
        int neighborAllColor = 0;           // the size of the cell's colour area
        int colorUID = 0;                   // and its number, from 1
    };
    using NodeCall = std::function<void(const Node&)>;

    static constexpr int kRandomPatterns = 4;
    static constexpr int kMaxSide = 127;

    // 0 to 3 select a fixed list of patterns. kRandomPatterns draws one, so construct on the main thread.
    explicit MapCreater(int patternSelect);
    void RandomPattern();

    // Lines get at most `limitCount` cells. FindCall hears of every cell that is walked or fixed. Safe on any thread.
    // Throws std::invalid_argument for a side above kMaxSide or a limit below 1.
    FrameData MakeFrameData(const ColorGrid& colors, int limitCount, const NodeCall& FindCall = {}) const;

private:
    std::vector<Pattern> selectPatterns;
};
