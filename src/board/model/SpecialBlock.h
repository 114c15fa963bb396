// A block that lies on a cell and changes the rules of its line. The board's views follow these fields.
#pragma once

#include "data/Coordinate.h"
#include "engine/core/Object.h"

class LineNode;
struct PixelNode;

class SpecialBlock : public Object {
public:
    enum class Type { Normal, HartCoin, Rock, MatchBlock, QuestBlock, Bomb, NumberOff = 30101, GuideOff = 30102 };
    enum class Presence { Expected, Shown, Vanishing, Gone };

    SpecialBlock(Type type, Coordinate coor) : type(type), Coor(coor) {}

    static bool IsAttack(Type type) { return type >= Type::NumberOff; }
    bool IsShown() const { return presence == Presence::Shown; }

    // Takes it off the board, its line and its cell.
    void Release();

    const Type type;
    Coordinate Coor;
    Presence presence = Presence::Shown;
    int remainCount = 0;    // lines until a rock breaks or a heart coin vanishes
    bool complete = false;  // a blast has completed its line
    LineNode* includedLine = nullptr;
    PixelNode* includedPixel = nullptr;  // rocks and bombs only
};
