/*
 * Counts a stage's time down and, when it runs out, may offer more of it. Wind sets the limit,
 * Pass takes time off, and the first Pass that goes below 0 leads to SetTimeOver. From there
 * either a toast lets play go on, or play halts behind a popup whose answer comes to
 * OnOfferAnswered. The methods that add time here only ask for it, by using an item or by a
 * request to the server. The gauges are those of the bar that PlayBars names as combo keeper, so
 * that bar must be chosen before Wind.
 */
#include "stageflow/StageClock.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "stageflow/AdPacing.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

constexpr Vec2 kPlayOnToastPoint{0, -430};

}  // namespace

float StageClock::TimeLimitOf(const FrameData& picture) {
    return UserInfo::SelectedWorld() == World::Item ? DataMgr::RuleData.GetItemWorldGameTime(picture)
                                                    : DataMgr::RuleData.GetPuzzleWorldGameTime(picture);
}

// Clearing the flag is what permits another offer, so there is at most one for each winding, even
// if time is gained and runs out again.
void StageClock::Wind(const FrameData& picture) {
    remainingTime = basePlayTime = TimeLimitOf(picture);
    isFailedCheck = false;
    panel.bars->comboCountChecker->SetTimeGauge(remainingTime, basePlayTime);
}

void StageClock::Pass(float seconds) {
    remainingTime -= seconds;
    // With 0.01 s left, a Pass of 0.02 gives -0.01, which becomes 0 before the gauge is drawn.
    // Exactly 0 does not yet count as time over.
    if (remainingTime < 0) {
        remainingTime = 0;
        SetTimeOver();
    }
    panel.bars->comboCountChecker->SetTimeGauge(remainingTime, basePlayTime);
    panel.bars->comboCountChecker->ComboTimePasse(seconds);
}

void StageClock::SetTimeOver() {
    // Play can go on at 0, and further Passes then come back here; the flag lets only the first
    // one through.
    if (std::exchange(isFailedCheck, true)) return;
    SoundMgr::Play("warning");
    if (!AdPacing::CountTimeOver()) return TellPlayOn();

    // Play halts only when there is an offer to answer; the toast alone leaves it running.
    panel.SetPlaying(false);
    consumPopup = SystemUI::ShowConsumePopup(
        {.consumeType = SystemPopup::ConsumeType::ItemItemAds,
         .title = DataMgr::GetString("_timer_onetime"),
         .mainContent = DataMgr::GetString("_timeout_offer"),
         .adContent = DataMgr::GetString("_adview_use"),
         .item1Id = ItemID::InItem_2_Time,
         .item1Count = 1,
         .item2Id = ItemID::Beads,
         .item2Count = Define::buyTime_need_Beads,
         .immediatelyClose = false},
        WhileAlive(&panel, [this](SystemPopup*, SystemPopup::ConsumeAnswer answer) { OnOfferAnswered(answer); }));
}

// Item1 is the owned time item, Item2 the Beads. A choice that fails for lack of either leaves
// play halted and does not close the offer, so that another can be made.
void StageClock::OnOfferAnswered(SystemPopup::ConsumeAnswer answer) {
    switch (answer) {
        case SystemPopup::ConsumeAnswer::Item1: return UseOwnedTime();
        case SystemPopup::ConsumeAnswer::Item2: return BuyTime();
        case SystemPopup::ConsumeAnswer::Ads: return WatchAdForTime();
        case SystemPopup::ConsumeAnswer::Cancel: panel.SetPlaying(true); return TellPlayOn();
    }
}

// Without more time, play goes on at 0, with or without an offer declined; the player is told what the time has cost,
// over the bottom bar and not over the board.
void StageClock::TellPlayOn() {
    SystemUI::ShowToast(kPlayOnToastPoint, DataMgr::GetString("_timeout_play_on"), 2.5f);
}

void StageClock::UseOwnedTime() {
    if (UserInfo::GetItemCnt(ItemID::InItem_2_Time) <= 0)
        return SystemUI::ShowToast(DataMgr::GetString("_info_lackItem"));
    panel.board->items.SelfItemButtonUp(ItemID::InItem_2_Time);
    panel.SetPlaying(true);
    CloseOffer();
}

void StageClock::BuyTime() {
    if (UserInfo::Beads() < Define::buyTime_need_Beads)
        return SystemUI::ShowToast(DataMgr::GetString("_info_lackBeads"));
    // Adds no time itself; it sends the request and lets play go on.
    NWMgr::senderM->Stageitemuse(NWMgrSender::SIProcessType::Beads, ItemID::InItem_2_Time, 1);
    panel.SetPlaying(true);
}

void StageClock::WatchAdForTime() {
    // The ad can outlast the panel, and the callback holds a bare `this`, so WhileAlive ties it to
    // the panel. The view is counted and saved only once the ad has paid out.
    AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_STAGE_PLAY, WhileAlive(&panel, [this] {
                            NWMgr::senderM->Stageitemuse(NWMgrSender::SIProcessType::AD, ItemID::InItem_2_Time, 1);
                            panel.SetPlaying(true);
                            ++UserInfo::localAdViewCount.timeOverAd;
                            UserInfo::SaveLocalAdViewCount();
                        }));
}

void StageClock::CloseOffer() {
    // The member is emptied before Close, so a second call, even one made during Close, finds no
    // offer and does nothing.
    if (const Ref offer = std::exchange(consumPopup, nullptr)) offer->Close();
}
