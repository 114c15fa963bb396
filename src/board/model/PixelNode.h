// A cell that belongs to a line of the picture.
#pragma once

#include <optional>

#include "board/model/DrawInfo.h"

// The numbered button on the end of a line.
struct PointBlock {
    Color color;
    int number = 0;  // a negative one shows as "?"
    bool normalStyle = true;
};

struct PixelNode {
    bool IsPoint() const { return pointBlock.has_value(); }
    bool IsSuccess() const { return lineNode && lineNode->success; }
    bool IsConnected() const { return drawInfo && drawInfo->isConnected; }
    bool HasRock() const { return block && block->type == SpecialBlock::Type::Rock; }

    Coordinate coor;
    LineNode* lineNode = nullptr;  // of an end, its line; of an inner cell, the line whose path runs through it
    DrawInfo* drawInfo = nullptr;  // in the line world, the path that runs through it
    SpecialBlock* block = nullptr;
    std::optional<PointBlock> pointBlock;
};
