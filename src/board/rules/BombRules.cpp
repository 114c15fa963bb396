/*
 * The state of a bomb decides what may happen to it: one that is lying can be collected into
 * bombQueue, held as the candidate for combining, or set off into chainBombQueue. BombAction
 * gathers the unfinished lines under a blast and passes them to Cut, which replaces each with its
 * pieces, knits the completed ones and chains the bombs lying on them. Those pieces reach
 * SuccessLine only after the last cut.
 */
#include "board/rules/BombRules.h"

#include <algorithm>
#include <array>

#include "board/GamePlayInfo.h"
#include "board/rules/BoardRules.h"
#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"

namespace {

// One row of odds, used from fromStage upward until a row with a higher start takes over.
struct Odds {
    int fromStage;
    std::array<float, 4> ofType;  // Horizontal, Vertical, ThreeArea, FiveArea
};

// Rows run from the highest start to the lowest, because BombTypeFor takes the first that fits.
// The INT32_MIN row fits any stage, so the search can't come back empty.
constexpr std::array<Odds, 4> bombPercentage{{
    {10100, {0.2f, 0.3f, 0.1f, 0.4f}},
    {10040, {0.3f, 0.5f, 0.2f, 0}},
    {10020, {0.6f, 0, 0.4f, 0}},
    {INT32_MIN, {0, 0, 1, 0}},
}};

bool IsLying(const BombBlock* bomb) {
    return bomb && bomb->IsShown() && bomb->bombState == BombState::None;
}

BombBlock* BombAt(const BoardModel& model, Coordinate cell) {
    const PixelNode* pixel = model.Pixel(cell);
    return pixel ? BombBlock::From(pixel->block) : nullptr;
}

}  // namespace

bool BombRules::StageHasBombs() {
    return GamePlayInfo::GameMode == OneMessage::Stage &&
           UserInfo::StageModeValue() == LocalData::StageModeValue::ItemMode;
}

BombType BombRules::GetRandomBombType(int stageTotalIdx) {
    return BombTypeFor(stageTotalIdx, Random::Value());
}

// Adds up the odds until the sum passes the roll. Stage 10050 uses the 10040 row, where a roll of
// 0.6 isn't passed by 0.3 but is by 0.8, so column 1 gives the type with value 2, Vertical.
BombType BombRules::BombTypeFor(int stageTotalIdx, float roll) {
    const Odds& odds =
        *std::ranges::find_if(bombPercentage, [&](const Odds& row) { return stageTotalIdx >= row.fromStage; });
    float sum = 0;
    for (size_t column = 0; column < odds.ofType.size(); ++column) {
        sum += odds.ofType[column];
        // The comparison is strict so that a roll of 0 can't pick a leading column whose odds are
        // 0.
        if (sum > roll) return static_cast<BombType>(column + 1);
    }
    // Reached when no sum exceeds the roll, as with a roll of 1 against odds that add up to 1.
    return BombType::ThreeArea;
}

void BombRules::Reset() {
    bombQueue.clear();
    chainBombQueue.clear();
    currentBomb = nullptr;
    cachedCombineBomb = nullptr;
}

// Links the bomb, its line and its pixel to one another; MoveOffEnd and Cut have to keep these
// links in step. The cell must be on the board.
BombBlock& BombRules::PlaceBomb(LineNode& line, Coordinate cell, BombType type) {
    if (type == BombType::None) type = GetRandomBombType(UserInfo::stageTotalIdx());
    BombBlock& bomb = model.NewBlock<BombBlock>(type, cell);
    bomb.includedLine = &line;
    bomb.includedPixel = model.Pixel(cell);
    line.specialBlock1 = bomb.includedPixel->block = &bomb;
    return bomb;
}

void BombRules::MakeBombBlock(LineNode& line) {
    line.effectWating = true;
    const Coordinate cell = SpecialBlocks::RandomInnerCell(line);
    const Vec2 from = board.host->Locate(BoardHost::Landmark::AutoDrawButton, 0);
    // Land gets the cell, not the line, and looks up whichever line owns the cell on arrival.
    board.display->FlyTrail(from, cell, WhileAlive(&line, [this, &line, cell] {
                                line.effectWating = false;
                                Land(cell);
                            }));
}

void BombRules::Land(Coordinate cell) {
    // A blast may have cut the line during the flight.
    LineNode& line = *model.LineAt(cell);
    // A line holds one special block, so a bomb that arrives second is dropped.
    if (line.specialBlock1) return;
    BombBlock& bomb = PlaceBomb(line, cell);
    if (line.success) {
        Collect(bomb);
    } else if (line.Length() > 2) {
        MoveOffEnd(line);
    }
}

// Only a lying bomb enters the queue, so a second call doesn't queue it twice. A combine candidate
// is skipped here, and ReleaseCandidate collects it later if its line is complete.
void BombRules::Collect(BombBlock& bomb) {
    if (IsLying(&bomb)) {
        bomb.bombState = BombState::Added;
        AddBomb(bomb);
    }
    if (bomb.bombState != BombState::Combine) bomb.bombActive = true;
}

void BombRules::AddBomb(BombBlock& bomb) {
    bombQueue.push_back(&bomb);
    SoundMgr::Play("bombReady");
}

// Takes the oldest bomb, and only while none is current; Spend frees the place.
void BombRules::SetCurrentBomb() {
    if (currentBomb || bombQueue.empty()) return;
    currentBomb = bombQueue.front();
    bombQueue.pop_front();
}

std::vector<BombBlock*> BombRules::BombsInLineOrder() const {
    std::vector<BombBlock*> found;
    for (const LineNode* line : model.lineNodes) {
        if (BombBlock* bomb = BombBlock::From(line->specialBlock1)) found.push_back(bomb);
    }
    return found;
}

BombBlock* BombRules::BombCombineCheck(Coordinate checkCoor) {
    // Released first, so that asking for the same cell again finds its bomb lying and not still
    // marked Combine.
    ReleaseCandidate();
    BombBlock* bomb = BombAt(model, checkCoor);
    if (!IsLying(bomb)) return nullptr;
    bomb->bombState = BombState::Combine;
    bomb->bombActive = true;
    cachedCombineBomb = bomb;
    return bomb;
}

void BombRules::ReleaseCandidate() {
    BombBlock* bomb = std::exchange(cachedCombineBomb, nullptr);
    // A candidate that is no longer shown keeps its state and isn't collected.
    if (!bomb || !bomb->IsShown()) return;
    bomb->bombState = BombState::None;
    bomb->bombActive = false;
    // An item may have completed its line while it was under the aim.
    if (bomb->includedLine->success) Collect(*bomb);
}

void BombRules::FindChainBomb(Coordinate findCoor, std::span<const Coordinate> findAreas) {
    for (const Coordinate offset : findAreas) {
        if (BombBlock* bomb = BombAt(model, findCoor + offset); IsLying(bomb)) Chain(*bomb);
    }
}

void BombRules::Chain(BombBlock& bomb) {
    // Marked before the search goes on, which ends the recursion. If A and B reach each other, A
    // chains B, and B then finds A no longer lying and stops.
    bomb.bombState = BombState::Chain;
    chainBombQueue.push_back(&bomb);
    FindChainBomb(bomb.Coor, GetBombArea({bomb.BombBlockType}));
}

void BombRules::Spend(BombBlock& bomb) {
    bomb.Release();
    if (currentBomb == &bomb) currentBomb = nullptr;
}

void BombRules::BombAction(Coordinate centerCoor, std::span<const Coordinate> bombArea) {
    Call(board.tutorial.OnBombAction, centerCoor);

    Cells targetBombArea;
    Cells clearCoors;
    std::vector<LineNode*> findBombLine;
    for (const Coordinate offset : bombArea) {
        const Coordinate cell = targetBombArea.emplace_back(centerCoor + offset);
        LineNode* line = model.LineAt(cell);
        // Bare cells and finished lines are only knitted again; an unfinished line is noted once,
        // however many of its cells are hit.
        if (!line || line->success) {
            clearCoors.push_back(cell);
        } else if (std::ranges::count(findBombLine, line) == 0) {
            findBombLine.push_back(line);
        }
    }
    if (!clearCoors.empty()) board.display->AnimateKnit(clearCoors);

    std::vector<LineNode*> completed;
    // Cutting waits until the area is complete, since each line is split by the whole blast and
    // the cuts change the lines that LineAt finds.
    for (LineNode* line : findBombLine) Cut(*line, targetBombArea, completed);
    for (LineNode* piece : completed) board.success.SuccessLine(true, *piece, piece->GetPoint(true));
}

void BombRules::Cut(LineNode& line, std::span<const Coordinate> blast, std::vector<LineNode*>& completed) {
    board.puzzleMode.DrawsClear(line);
    // The old ends are taken off before the pieces get theirs, because a piece can end on the same
    // cell and would lose its number.
    board.completion.DeletePoint(line);
    model.RemoveLine(line);

    std::vector<LineNode*> pieces;
    for (auto& cut : line.ShareLine(blast)) {
        for (const bool end : {false, true}) board.puzzleMode.Vacate(cut->GetPoint(end));
        LineNode& piece = *pieces.emplace_back(&model.AddLine(std::move(cut)));
        SpecialBlock* block = piece.specialBlock1;
        if (!block) continue;
        block->complete = piece.complete;
        // The block still points at the line that was cut, so it is handed over to the piece that
        // now carries it.
        if (block->includedLine) block->includedLine = &piece;
        if (!piece.complete) MoveOffEnd(piece);
    }
    // Set before the next loop, in which LineComplete reports each finished piece to the host and
    // takes it off remainNodes.
    board.host->SetRemainNode(static_cast<int>(model.remainNodes.size()));

    for (LineNode* piece : pieces) {
        if (!piece->complete) {
            board.completion.DrawPoint(*piece);
            continue;
        }
        // Chained before the line is settled: once its state is Chain, Collect can't put the bomb
        // into bombQueue as well.
        if (BombBlock* bomb = BombBlock::From(piece->specialBlock1); IsLying(bomb)) Chain(*bomb);
        board.completion.LineComplete(*piece, nullptr, 1);
        completed.push_back(piece);
    }
}

// Shifts a block from an end of the line to the cell beside it, leaving the end to its number. On
// cells a, b, c a block on a moves to b. A bomb that is already collected, aimed at or chained
// stays where it is.
void BombRules::MoveOffEnd(LineNode& line) {
    SpecialBlock& block = *line.specialBlock1;
    const BombBlock* bomb = BombBlock::From(&block);
    if (!line.IsEnd(block.Coor) || (bomb && !IsLying(bomb))) return;

    block.Coor = line.GetCoordinats(block.Coor)[1];
    if (!block.includedPixel) return;
    block.includedPixel->block = nullptr;
    block.includedPixel = model.Pixel(block.Coor);
    block.includedPixel->block = &block;
}
