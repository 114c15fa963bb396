/*
 * Copies the standing out of the match state at once and shows it through a timer, 1.5 seconds
 * later after a round and 2 seconds later at the end. Both ways share one fill routine, which goes
 * to the ranking popup that is already open or to a new one. At the end, closing that popup opens
 * the result, and closing the result closes the play panel.
 */
#include "stageflow/battle/results/SurvivalRankings.h"

#include "engine/time/Timers.h"
#include "meta/ads/AdMgr.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/battle/results/Pop_P20Result.h"
#include "stageflow/battle/results/Pop_RoundRank.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

namespace {

constexpr double kRoundDelaySeconds = 1.5;
constexpr double kResultDelaySeconds = 2;

}  // namespace

void SurvivalRankings::ShowRound(int round) {
    roundTimer = Timers::After(this, kRoundDelaySeconds, Ranking(round, nullptr));
}

void SurvivalRankings::ShowResult(const OneMessage::BattleResult& result) {
    roundTimer.Cancel();  // it would announce a next round, for half a second
    const Action onClosed = WhileAlive(this, [this, result] { OpenResult(result); });
    clearTimer = Timers::After(this, kResultDelaySeconds, Ranking(GamePlayInfo::Round, onClosed));
}

Action SurvivalRankings::Ranking(int round, Action onClosed) {
    std::vector<RoundRankInfo> rows;
    for (const PlayerPtr& entry : GamePlayInfo::sortPlayer) rows.emplace_back(*entry);

    // The lambda holds copies of the rows and of the player's own record, so changes to sortPlayer
    // before the timer fires do not reach the popup.
    const auto fill = [=, onClosed = std::move(onClosed), self = Ref(this),
                       own = RoundRankInfo(*GamePlayInfo::MyPlayerInfo)](Pop_RoundRank* popup) {
        // With no popup there is nothing for the player to close, so the next step runs at once
        // and the result still opens.
        if (!popup) return Call(onClosed);
        // The popup may arrive after this component is gone; it is then shut instead of filled.
        if (!self) return popup->ShutdownClose();
        UIMgr::Instance->roundRank = popup;
        popup->backButtonClose = onClosed != nullptr;
        popup->onClose = onClosed;
        popup->SetRank(round, own, rows);
    };
    return [fill] {
        AdMgr::ShowBanner(true);
        Pop_RoundRank* open = UIMgr::Instance->roundRank;
        // A popup in its closing animation is about to vanish, so it counts as none and a new one
        // is made.
        open && !open->IsCloseAni() ? fill(open) : Pop_RoundRank::Create(fill);
    };
}

void SurvivalRankings::CloseRound() {
    Pop_RoundRank* popup = UIMgr::Instance->roundRank;
    if (popup && popup->Close(false)) AdMgr::HideBanner();
}

void SurvivalRankings::OpenResult(const OneMessage::BattleResult& result) {
    if (UserInfo::GetItemCnt(ItemID::AdClear) <= 0) AdMgr::ShowPopupAd();
    UIMgr::Instance->p20Result->Open(result.exp(), result.itemcontent(), WhileAlive(this, [this] { panel.Close(); }));
}

void SurvivalRankings::OnDestroy() {
    if (!UIMgr::Instance) return;
    if (Pop_RoundRank* popup = UIMgr::Instance->roundRank) popup->ShutdownClose();
    if (Pop_P20Result* popup = UIMgr::Instance->p20Result.IfActive()) popup->Close();
}
