// Places the blocks of each mode, and counts down, collects and breaks heart coins and rocks.
#pragma once

#include <vector>

#include "board/rules/BoardPart.h"

class SpecialBlocks : public BoardPart {
public:
    using Lines = std::vector<LineNode*>;

    using BoardPart::BoardPart;

    void MakeSpecialBlock_Single();
    void MakeSpecialBlock_Versus();
    // With `fixedRandom` the cells come from Well512, and so are the same for all players of a battle.
    void MakeRockBlock(Lines& findLineNodes, bool fixedRandom, bool remove);
    void MakeMatchBlock(int condition);
    void MakeQuestBlock(int seedCount, bool recover);
    void MakeQuestBlock(const std::vector<int>& saveList);

    void CollectHartCoin(SpecialBlock& coin);
    void CountDownHartCoins();
    void BreakRockBlock(SpecialBlock& rock, bool effectOn = true);
    void CheckNatureBreakeRock(int completeCount, bool effectOn);
    // Takes a pair off the ends of a completed line, which goes on naming it.
    void SpecialBlockRestore(const LineNode& line);

    static Coordinate RandomInnerCell(const LineNode& line, bool seeded = false);

private:
    void MakeHartCoins(Lines& lines);
    void MakeBombs(Lines& lines);
    void PlaceRock(LineNode& line, Coordinate cell);
    void PlacePair(LineNode& line, SpecialBlock::Type type);
    void FlyInQuest(LineNode& line);
};
