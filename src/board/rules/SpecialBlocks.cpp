/*
 * Picks lines at random and hangs blocks on them through specialBlock1 and specialBlock2, then
 * runs those blocks down as lines are completed. Each mode draws from its own copy of the line
 * list, and Take removes a chosen line so that later kinds of block cannot land on it. Coins and
 * rocks are also listed in the model, and leave those lists when they are collected, broken or run
 * out, though a line may still name them.
 */
#include "board/rules/SpecialBlocks.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "board/rules/BoardRules.h"
#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "foundation/Well512.h"
#include "state/UserInfo.h"

namespace {

using Type = SpecialBlock::Type;
using Presence = SpecialBlock::Presence;

constexpr int kFirstStageWithRocks = 40;
constexpr int kLinesPerRock = 10;
constexpr int kHardestRock = 9;
constexpr int kHartCoins = 3;
constexpr int kShortestCoinLife = 4;
constexpr float kShareOfShortLines = 0.3f;
constexpr float kLinesPerBomb = 7;

int Count(const SpecialBlocks::Lines& lines) {
    return static_cast<int>(lines.size());
}

// An empty range gives its minimum.
int Draw(bool seeded, int min, int end) {
    return seeded ? Well512::Next(min, std::max(min, end)) : Random::Range(min, end);
}

// The index must be valid, so callers check for an empty list first. Erasing keeps the order, on
// which the draws from sorted lists depend.
LineNode& Take(SpecialBlocks::Lines& lines, int index) {
    LineNode& line = *lines[index];
    lines.erase(lines.begin() + index);
    return line;
}

}  // namespace

Coordinate SpecialBlocks::RandomInnerCell(const LineNode& line, bool seeded) {
    // A line of five cells gives index 1, 2 or 3, never an end. Two cells leave an empty range and
    // give 1, and the outer limit brings a line of one cell back to 0.
    return line.lineData[std::min(Draw(seeded, 1, line.Length() - 1), line.Length() - 1)];
}

void SpecialBlocks::MakeSpecialBlock_Single() {
    Lines lines = model.lineNodes;
    const int stage =
        GamePlayInfo::GameMode == OneMessage::MyStage ? UserInfo::LastClearedStage : UserInfo::stageTotalIdx();
    // Newly drawn rocks take their lines out of the list first, then coins, and bombs choose from
    // what is left.
    if (stage >= kFirstStageWithRocks) MakeRockBlock(lines, false, true);
    MakeHartCoins(lines);
    if (BombRules::StageHasBombs()) MakeBombs(lines);
}

void SpecialBlocks::MakeHartCoins(Lines& lines) {
    std::ranges::stable_sort(lines, std::greater(), &LineNode::Length);
    for (int i = 0; i < kHartCoins && !lines.empty(); ++i) {
        // The list runs from long to short, so coins go to the longer half: of nine lines, one of
        // the first four is drawn. A single line gives an empty range and is taken itself.
        LineNode& line = Take(lines, Random::Range(0, Count(lines) / 2));
        SpecialBlock& coin = model.NewBlock(Type::HartCoin, RandomInnerCell(line));
        // The count falls by one with each completed line. On a board of 50 lines a coin lasts 4
        // to 49 of them, and on a very small board 4.
        coin.remainCount = Random::Range(kShortestCoinLife, Count(model.lineNodes));
        line.specialBlock1 = &coin;
        model.hartCoinBlocks.push_back(&coin);
    }
}

void SpecialBlocks::MakeBombs(Lines& lines) {
    std::ranges::stable_sort(lines, {}, &LineNode::Length);
    const auto all = static_cast<float>(model.lineNodes.size());
    // The share of rocks and the coins are set aside before dividing: 100 lines leave 87, which
    // makes 13 bombs. Three lines or fewer make none.
    const int bombCount = CeilToInt((all - all / kLinesPerRock - kHartCoins) / kLinesPerBomb);
    for (int i = 0; i < bombCount && !lines.empty(); ++i) {
        // The first bomb goes to one of the shortest lines: among 87 candidates, one of the first
        // 26. Later bombs may take any line left.
        const int among = i == 0 ? static_cast<int>(Count(lines) * kShareOfShortLines) : Count(lines);
        LineNode& line = Take(lines, Random::Range(0, among));
        board.bombs.PlaceBomb(line, RandomInnerCell(line));
    }
}

void SpecialBlocks::MakeSpecialBlock_Versus() {
    Lines lines = model.lineNodes;
    // Seeded draws give all players the same cells only while they are made in the same number and
    // order.
    MakeRockBlock(lines, true, false);
    for (const Type attack : {Type::NumberOff, Type::GuideOff}) {
        if (!lines.empty()) PlacePair(Take(lines, Draw(true, 0, Count(lines))), attack);
    }
}

void SpecialBlocks::MakeRockBlock(Lines& findLineNodes, bool fixedRandom, bool remove) {
    const auto& saved = board.gameSnapShot.lineState;
    if (!saved.empty()) {
        for (LineNode* line : model.lineNodes) {
            // With a snapshot, rocks return to their saved cells and none are drawn. Each line
            // needs an entry, since at() throws without one.
            const SnapShotLineNode& state = saved.at(line->lineIndex);
            if (state.blocType == SnapShotLineNode::kRock) PlaceRock(*line, line->lineData.at(state.lineInnerIdx));
        }
        return;
    }
    // The number is fixed before any line is taken: 45 candidates give 4 rocks, and fewer than 10
    // give none.
    for (int rocks = Count(findLineNodes) / kLinesPerRock; rocks > 0; --rocks) {
        const int index = Draw(fixedRandom, 0, Count(findLineNodes));
        // Without `remove` the line stays in the list, so a second rock may land on it.
        LineNode& line = remove ? Take(findLineNodes, index) : *findLineNodes[index];
        PlaceRock(line, RandomInnerCell(line, fixedRandom));
    }
}

void SpecialBlocks::PlaceRock(LineNode& line, Coordinate cell) {
    SpecialBlock& rock = model.NewBlock(Type::Rock, cell);
    rock.remainCount = Random::Range(1, kHardestRock + 1);
    rock.includedPixel = model.Pixel(cell);
    // A cell names one block, so a later rock on the same cell replaces the earlier one here,
    // while both stay in rockBlocks.
    rock.includedPixel->block = &rock;
    line.specialBlock1 = &rock;
    model.rockBlocks.push_back(&rock);
}

void SpecialBlocks::PlacePair(LineNode& line, Type type) {
    line.specialBlock1 = &model.NewBlock(type, line.GetPoint(false));
    line.specialBlock2 = &model.NewBlock(type, line.GetPoint(true));
}

void SpecialBlocks::MakeMatchBlock(int condition) {
    for (LineNode* line : model.lineNodes) {
        if (line->Length() == condition) PlacePair(*line, Type::MatchBlock);
    }
}

void SpecialBlocks::MakeQuestBlock(int seedCount, bool recover) {
    Lines lines = model.remainNodes;
    std::erase_if(lines, [](const LineNode* line) {
        return line->BlockType() == Type::MatchBlock || line->BlockType() == Type::QuestBlock;
    });
    for (int i = 0; i < seedCount && !lines.empty(); ++i) {
        const int index = Random::Range(0, Count(lines));
        // A completed line uses up a try, so fewer than `seedCount` blocks may be placed.
        if (lines[index]->complete) continue;
        LineNode& line = Take(lines, index);
        PlacePair(line, Type::QuestBlock);
        if (!recover) FlyInQuest(line);
    }
}

void SpecialBlocks::FlyInQuest(LineNode& line) {
    GamePlayInfo::AddQuestBlock(line.lineIndex);
    const Vec2 bell = board.host->Locate(BoardHost::Landmark::BellTimer, 0);
    for (SpecialBlock* block : {line.specialBlock1, line.specialBlock2}) {
        // The block counts as shown only when its flight lands. If SpecialBlockRestore takes the
        // pair off meanwhile, the landing finds it Gone and leaves it so.
        block->presence = Presence::Expected;
        board.display->FlyQuestion(bell, block->Coor, WhileAlive(block, [this, block, &line] {
                                       if (block->presence != Presence::Expected) return;
                                       block->presence = Presence::Shown;
                                       SoundMgr::Play("questGen");
                                       board.completion.DrawPoint(line);
                                   }));
    }
}

void SpecialBlocks::MakeQuestBlock(const std::vector<int>& saveList) {
    for (const int index : saveList) {
        // A bad index ends the whole recovery, while a completed or occupied line is merely
        // skipped.
        if (index < 0 || index >= Count(model.lineNodes)) return Log::Warning("Recover QuestBlock IndexOver");
        LineNode& line = *model.lineNodes[index];
        if (line.complete) continue;
        if (line.specialBlock1) {
            Log::Warning("MakeQuestBlock SaveList Error BlockType: {}", static_cast<int>(line.BlockType()));
        } else {
            PlacePair(line, Type::QuestBlock);
        }
    }
}

void SpecialBlocks::CollectHartCoin(SpecialBlock& coin) {
    coin.Release();
    std::erase(model.hartCoinBlocks, &coin);
    ++board.tally.obtainHartCoin;
    board.display->PlayAt("effect/twinkle", coin.Coor);
    SoundMgr::Play("heartObtain");
}

void SpecialBlocks::CountDownHartCoins() {
    for (SpecialBlock* coin : model.hartCoinBlocks) {
        if (!coin->complete && --coin->remainCount <= 0) coin->presence = Presence::Vanishing;
    }
    // Coins that ran out are dropped after the loop, because erasing inside it would invalidate
    // the iteration.
    std::erase_if(model.hartCoinBlocks, std::not_fn(&SpecialBlock::IsShown));
}

void SpecialBlocks::BreakRockBlock(SpecialBlock& rock, bool effectOn) {
    rock.Release();
    // The rock must leave the list before the loop below, or it would claim its cell again.
    std::erase(model.rockBlocks, &rock);
    ++board.tally.blockBreakCount;
    if (effectOn) board.display->PlayAt("effect/breakRock", rock.Coor);

    // In a duel two rocks may share a cell.
    for (SpecialBlock* other : model.rockBlocks) other->includedPixel->block = other;
}

void SpecialBlocks::CheckNatureBreakeRock(int completeCount, bool effectOn) {
    // Loops over a copy, because BreakRockBlock erases from the model's list.
    for (const auto rocks = model.rockBlocks; SpecialBlock * rock : rocks) {
        rock->remainCount -= completeCount;
        if (rock->remainCount <= 0) BreakRockBlock(*rock, effectOn);
    }
}

void SpecialBlocks::SpecialBlockRestore(const LineNode& line) {
    // Only pairs are taken off. A line with a single block, such as a coin or a rock, is left
    // alone.
    if (!line.specialBlock1 || !line.specialBlock2) return;
    line.specialBlock1->presence = line.specialBlock2->presence = Presence::Gone;
}
