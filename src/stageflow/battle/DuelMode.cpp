/*
 * Adds attacks to the race. A line that the rival completes is looked up on the player's own
 * board; if its block is an attack, an effect flies from the rival's card to the picture, and its
 * arrival starts a routine that hides the numbers or the guide for some seconds. Each kind of
 * attack has its own subscription, so the two can run side by side.
 */
#include "stageflow/battle/DuelMode.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "stageflow/bars/PlayBars.h"
#include "ui/effects/EffectAmtCtrl.h"

namespace {

constexpr float kAttackSpeed = 8;
constexpr float kAttackCurve = -0.5f;
constexpr float kNumberOffSeconds = 8;
constexpr float kGuideOffSeconds = 5;

}  // namespace

PlayMode::Reserves DuelMode::SetUpBars() {
    bars.topUI_Basic->SetActive(true);
    bars.topUI_Basic->ShowOnlyCombo();
    bars.bottomUI_Basic->SetActive(true);
    bars.bottomUI_Basic->SetStageName(DataMgr::GetString("_versus_duel"), GamePlayInfo::MyPlayerInfo->player.name());
    return {kTopReserve, kBottomReserve};
}

void DuelMode::SetUpBattle() {
    RaceMode::SetUpBattle();
    ListenToResult([this](const OneMessage::BattleResult& result) { Finish(result); });
}

std::string DuelMode::Verdict(int place) const {
    return DataMgr::GetString(place == 1 ? "_duel_win" : "_duel_loss");
}

void DuelMode::PlaceBlocks() {
    board.blocks.MakeSpecialBlock_Versus();
}

void DuelMode::OnRivalLine(int line) {
    // Both players have the same picture, so the rival's line number finds the same block here.
    const SpecialBlock::Type attack = board.model.lineNodes.at(line)->BlockType();
    if (!SpecialBlock::IsAttack(attack)) return;

    const Vec2 from = Locate(BoardHost::Landmark::Opponent);
    // The attack takes hold when the mover arrives, not when the message does, and is dropped if
    // the mode has ended by then.
    const auto arrival = CoroutineWaiter::GetWaiter(WhileAlive(this, [this, attack] { Hit(attack); }));
    board.PlayEffect("effect/damageMover", from)
        ->MoveBezierCurveFixSpeed(from, board.gameImage->WorldPosition(), kAttackSpeed, arrival, kAttackCurve, true);
}

void DuelMode::Hit(SpecialBlock::Type attack) {
    PlayEffect("effect/damageExplosion");
    const bool onNumbers = attack == SpecialBlock::Type::NumberOff;
    Subscription& running = onNumbers ? disposNumberOff : disposGuideOff;
    // A second attack of the same kind starts the time afresh instead of adding to it: number
    // attacks at 0 and 5 seconds bring the numbers back at 13, not 16. Without the cancel, the
    // first routine would show them at 8.
    running.Cancel();
    running = Start(onNumbers ? HideNumbers() : HideGuide());
}

Routine DuelMode::HideNumbers() {
    PlayEffect("effect/blindNumberStart");
    SetNumbersHidden(true);
    co_await Seconds(kNumberOffSeconds);
    PlayEffect("effect/blindNumberEnd");
    SetNumbersHidden(false);
}

Routine DuelMode::HideGuide() {
    SetGuideOff(true);
    // A cancelled routine never reaches its Destroy, so its blind may still be there, and the
    // restarted routine takes it over.
    if (!blindGuide) {
        blindGuide = Templates::Instantiate("effect/blindGuid", node);
        blindGuide->SetSize(board.gameImage->Size());
        blindGuide->SetWorldPosition(board.gameImage->WorldPosition());
    }
    co_await Seconds(kGuideOffSeconds);
    blindGuide->Destroy();
    SetGuideOff(false);
}

void DuelMode::SetNumbersHidden(bool hidden) {
    board.markers.HideNumber(hidden);
    board.markers.SetDrawingCount(board.dragInfo.nowNode);
}

void DuelMode::SetGuideOff(bool off) {
    board.markers.guideOff = off;
    // The light returns just when a line is being drawn at that moment.
    board.markers.SetLight(board.dragInfo.nowNode != nullptr);
}
