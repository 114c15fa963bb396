/*
 * Settles a completed line. SuccessLine sets off the line's own block, wears down rocks and coins,
 * counts combo and score, pays the combo reward and finally checks for the clear. A reward
 * completes further lines through RandomDrawer, which calls SuccessLine again, so those lines are
 * settled in full before the outer call goes on. They come with comboValid false, which keeps a
 * reward from setting off another.
 */
#include "board/rules/SuccessRules.h"

#include <algorithm>
#include <array>

#include "board/GamePlayInfo.h"
#include "board/rules/BoardRules.h"
#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"

namespace {

// Wider player-made pictures earn more lines for each tenth combo.
constexpr std::array kWidthClasses{19, 23, 31, 41};

int LinesPerTenthCombo(int pictureWidth) {
    if (GamePlayInfo::GameMode != OneMessage::MyStage) return 1;
    const auto& counts = DataMgr::RuleData.combo10_RDC_Custom;
    // Counts the limits that the width exceeds: 25 passes 19 and 23 and so reads entry 2, while 19
    // passes none and reads entry 0. A class without an entry earns one line.
    const auto widthClass = std::ranges::count_if(kWidthClasses, [&](int limit) { return pictureWidth > limit; });
    return widthClass < std::ssize(counts) ? counts[widthClass] : 1;
}

}  // namespace

void SuccessRules::SuccessLine(bool comboValid, LineNode& line, Coordinate lastCursor) {
    // Lines on these maps still score, but do not add to the combo.
    if (UserInfo::isSpecialMap() || UserInfo::isLineMap()) comboValid = false;
    Call(board.tutorial.OnSuccessLine);
    ++board.tally.lineSuccessCount;
    if (comboValid) ++board.tally.comboSuccessCount;

    // The line's own block goes first, so a coin with one line left is collected here instead of
    // running out in the countdown below.
    TriggerBlock(line, lastCursor);
    board.blocks.CheckNatureBreakeRock(1, true);
    board.blocks.CountDownHartCoins();

    const bool survival = GamePlayInfo::GameMode == OneMessage::P20_MODE;
    const int combo = survival ? CountQuestCombo(comboValid, line) : CountComboAndScore(comboValid, line);
    if (comboValid && combo > 1) {
        board.display->ShowCombo(combo);
        // Rewards come at combo 10, 20, 30 and so on. Without the test of comboValid above, the
        // rewarded lines would read the same combo and reward it again.
        if (!survival && combo % kComboStep == 0) RewardCombo(lastCursor);
    }
    SoundMgr::Play("completeDraw");
    if (comboValid) board.host->SetScoreEffect();

    if (GamePlayInfo::IsBattle()) onBattleLine.Raise(line.lineIndex);
    ClearCheck();
}

void SuccessRules::TriggerBlock(LineNode& line, Coordinate lastCursor) {
    SpecialBlock* block = line.specialBlock1;
    switch (line.BlockType()) {
        case SpecialBlock::Type::HartCoin:
            // The line may still name a coin that ran out or a rock that wore away earlier, and
            // these must not be counted a second time.
            if (block->IsShown()) board.blocks.CollectHartCoin(*block);
            line.specialBlock1 = nullptr;
            break;
        case SpecialBlock::Type::Rock:
            if (block->IsShown()) board.blocks.BreakRockBlock(*block);
            line.specialBlock1 = nullptr;
            break;
        case SpecialBlock::Type::MatchBlock:
            // Completing a match pair sends one new quest pair flying in.
            board.blocks.MakeQuestBlock(1, false);
            GamePlayInfo::SaveP20Progress();
            break;
        case SpecialBlock::Type::Bomb: board.bombs.Collect(*BombBlock::From(block)); break;
        case SpecialBlock::Type::NumberOff:
        case SpecialBlock::Type::GuideOff:
            board.display->FlyAttack(board.display->CellToCanvas(lastCursor),
                                     board.host->Locate(BoardHost::Landmark::Opponent, 0));
            break;
        // A quest line sets off nothing here, as its effect is on the combo in CountQuestCombo.
        case SpecialBlock::Type::QuestBlock:
        case SpecialBlock::Type::Normal: break;
    }
}

int SuccessRules::CountQuestCombo(bool comboValid, const LineNode& line) {
    IComboCountChecker& checker = board.host->ComboCountChecker();
    // A line that does not count for the combo neither extends nor breaks it. Of those that count,
    // quest lines extend it and any other resets it to 0.
    if (!comboValid) return checker.GetComboCount_Quest();
    if (line.BlockType() == SpecialBlock::Type::QuestBlock) return checker.AddComboCount_Quest(1, line.Length());
    checker.CancelCombo_Quest();
    return 0;
}

int SuccessRules::CountComboAndScore(bool comboValid, const LineNode& line) {
    BoardHost& host = *board.host;
    const int drawCount = line.Length();
    const int combo =
        comboValid ? host.ComboCountChecker().AddComboCount(1, drawCount) : host.ComboCountChecker().GetComboCount();

    const float addTime = DataMgr::RuleData.GetComboAdd_PlayTime(drawCount, combo) * UserInfo::buffEffect.ComboAddTime;
    // Time is added only while some remains, so a line completed by an effect after time has run
    // out does not restart the clock.
    if (host.RemainingTime() > 0) host.AddPlayTime(addTime);
    host.AddScore(DataMgr::RuleData.GetDrawPoint(drawCount));
    board.gameSnapShot.SetDrawLine(line.lineIndex);
    return combo;
}

void SuccessRules::RewardCombo(Coordinate lastCursor) {
    board.display->PlayAt("effect/comboAutoLine", lastCursor);
    for (int i = LinesPerTenthCombo(model.Width()); i > 0; --i)
        RandomDrawer(false, RandomDrawType::Combo_10, lastCursor);
    if (!BombRules::StageHasBombs()) return;

    // Searched after the rewarded lines are done, so that the bomb goes to a line still open. If
    // every remaining line is busy or has a block, no bomb is made.
    const auto free = std::ranges::find_if(model.remainNodes, [](const LineNode* line) {
        return !line->complete && !line->effectWating && !line->specialBlock1;
    });
    if (free != model.remainNodes.end()) board.bombs.MakeBombBlock(**free);
}

void SuccessRules::RandomDrawer(bool comboValid, RandomDrawType randomDrawType, Coordinate lastCursor) {
    // A reward may ask for more lines than are left, and the surplus calls end here.
    if (model.remainNodes.empty()) return;
    LineNode& line = *Random::Pick(model.remainNodes);
    if (randomDrawType == RandomDrawType::Combo_10) ++board.tally.comboSkillCount;

    auto trail = board.display->FlyTrail(TrailStart(randomDrawType, lastCursor), line.GetPoint(true), {});
    // LineComplete runs as an argument, so the line is complete on the board before SuccessLine
    // starts.
    SuccessLine(comboValid, line, board.completion.LineComplete(line, std::move(trail), 0));
}

Vec2 SuccessRules::TrailStart(RandomDrawType randomDrawType, Coordinate lastCursor) const {
    if (randomDrawType == RandomDrawType::Combo_10) return board.display->CellToCanvas(lastCursor);
    if (randomDrawType == RandomDrawType::QuestBlock) return board.display->ComboTextPosition();
    return board.host->Locate(BoardHost::Landmark::ItemButton, static_cast<int>(randomDrawType));
}

void SuccessRules::ClearCheck() {
    // In a battle, completing the board does not end the game from here.
    if (!GamePlayInfo::IsBattle() && board.host->IsClear()) board.host->GameClear();
}
