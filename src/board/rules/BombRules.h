// Yarn bombs: dropping and collecting them, finding those that a blast sets off, and cutting the lines that it crosses.
#pragma once

#include <deque>

#include "board/model/BombBlock.h"
#include "board/rules/BoardPart.h"

class BombRules : public BoardPart {
public:
    using BoardPart::BoardPart;

    static bool StageHasBombs();
    static BombType GetRandomBombType(int stageTotalIdx);
    // The kind that a roll in [0, 1] gives on that stage.
    static BombType BombTypeFor(int stageTotalIdx, float roll);

    // Without a type, one is drawn.
    BombBlock& PlaceBomb(LineNode& line, Coordinate cell, BombType type = BombType::None);
    // Flies a new bomb to the line.
    void MakeBombBlock(LineNode& line);
    // The bomb's line is completed.
    void Collect(BombBlock& bomb);
    void SetCurrentBomb();
    std::vector<BombBlock*> BombsInLineOrder() const;

    // The bomb lying on the cell, which the current one would combine with; it releases the previous candidate.
    BombBlock* BombCombineCheck(Coordinate checkCoor);
    void ReleaseCandidate();

    void FindChainBomb(Coordinate findCoor, std::span<const Coordinate> findAreas);
    void Spend(BombBlock& bomb);
    void BombAction(Coordinate centerCoor, std::span<const Coordinate> bombArea);

    void Reset();

    std::deque<BombBlock*> bombQueue;
    std::deque<BombBlock*> chainBombQueue;
    BombBlock* currentBomb = nullptr;  // being aimed or going off

private:
    void AddBomb(BombBlock& bomb);
    void Land(Coordinate cell);
    void Chain(BombBlock& bomb);
    void Cut(LineNode& line, std::span<const Coordinate> blast, std::vector<LineNode*>& completed);
    void MoveOffEnd(LineNode& line);

    BombBlock* cachedCombineBomb = nullptr;
};
