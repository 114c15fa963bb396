/*
 * Runs what the single-player stages have in common. Ready sets up the board, starts the opening
 * and registers for replies to item uses; the opening waits for the camera and the item effects
 * before it shows the start banner and turns play on. A clear is scored from the bars, the board's
 * tally and the clock, and clearFlow then reports through IsClearPending whether the panel must
 * stay open.
 */
#include "stageflow/modes/SingleStageMode.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "stageflow/CameraShots.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/PauseMenu.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/clear/ClearFlow.h"
#include "state/UserInfo.h"

namespace {

constexpr int kStageTunes = 3;

}  // namespace

std::string SingleStageMode::Music() const {
    // The upper bound is exclusive, so a range from 1 to 4 gives stage_1, stage_2 or stage_3.
    return Format("stage_{0}", Random::Looks().Range(1, kStageTunes + 1));
}

void SingleStageMode::Ready() {
    // The board has to be set up first, because the opening works with its camera.
    SetUpBoard(GamePlayInfo::FrameData());
    Start(Opening());
    ListenToItemUses();
}

Routine SingleStageMode::Opening() {
    CameraShots::Opening(*this, board);
    co_await Finished(board.camera->autoCameraSize);
    if (bars.topUI_Basic->ActiveSelf()) {
        co_await bars.topUI_Basic->SetInItemEffect();
        bars.topUI_Basic->YarnBonus();
    }
    // A mode that turns play on early can be cleared before this point. The start banner would
    // then replace the clear banner, and play would be turned on again.
    if (clearFlow) co_return;
    PlayBanner("effect/singleStart");
    // With a lesson, play is not turned on here.
    if (!HasLesson()) panel.SetPlaying(true);
}

void SingleStageMode::ListenToItemUses() {
    NWMgr::mainReader.RegistFunc(OneMessage::STAGEITEMUSE, [self = Ref(this)](const OneMessage& reply) {
        if (reply.result() != OneMessage::RESULT_SUCCESS) return;
        const OneMessage::StageItemUse& use = reply.stageitemuse();
        // When the reply comes after the mode has gone, its items still go to the player's
        // inventory; otherwise the board takes them over along with the use itself.
        if (!self) return UserInfo::AddItems(use.updateitem());
        self->panel.clock.CloseOffer();
        self->board.items.ReceiveStageItemUse(use.useitem(), use.updateitem());
    });
}

void SingleStageMode::ShowTimedBars() {
    bars.topUI_Basic->SetActive(true);
    bars.bottomUI_Basic->SetActive(true);
}

void SingleStageMode::SetUpTimedBoard(const FrameData& picture) {
    panel.clock.Wind(picture);
    board.StartGame(picture);
    CountRemainingLines();
    // The basic top bar is active only in modes that called ShowTimedBars; OwnStageMode, for one,
    // shows another bar and skips this.
    if (bars.topUI_Basic->ActiveSelf()) bars.topUI_Basic->SetUseAbleInItemCount();
    board.blocks.MakeSpecialBlock_Single();
    board.DrawPoints();
}

void SingleStageMode::CountRemainingLines() {
    bars.topUI_Common->SetRemainNode(GamePlayInfo::MyPlayerIndex(), static_cast<int>(board.model.remainNodes.size()));
}

StageOutcome SingleStageMode::ScoreClear() {
    StageOutcome outcome{.maxCombo = bars.topUI_Basic->MaxCombo(),
                         .finalPoint = bars.bottomUI_Basic->GetScore(),
                         .maxPoint = DataMgr::RuleData.GetFinalTargetScore(GamePlayInfo::FrameData()),
                         .obtainHartCoin = board.tally.obtainHartCoin,
                         .remainingTime = panel.clock.remainingTime};
    // The bonuses go in before the score bar is set, so the bar shows the same points that the
    // outcome carries on to the report.
    outcome.AddClearBonuses(DataMgr::RuleData, UserInfo::buffEffect);
    bars.bottomUI_Basic->SetScore(outcome.finalPoint);
    return outcome;
}

bool SingleStageMode::IsClearPending() const {
    return clearFlow && clearFlow->IsPending();
}

void SingleStageMode::OnEscape() {
    PauseMenu* menu = node->Get<PauseMenu>();
    // The menu is made on the first escape and found again on later ones, so they do not pile up
    // on the node.
    if (!menu) menu = node->Add<PauseMenu>(panel, [this](bool retry) { OnAbandoned(retry); });
    menu->Ask();
}
