/*
 * Takes a clear from its report to the result popup. An accepted reply is booked first; if the
 * flow is still waiting, the reply is kept and the subclass starts the picture. After the picture
 * comes the ad offer or the result itself. The state moves from Clear through ReadMsg to Idle, and
 * the tests on it keep a late reply or a second answer from opening anything.
 */
#include "stageflow/clear/ReportedClearFlow.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "stageflow/AdPacing.h"
#include "stageflow/Panel_Game.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

namespace {

constexpr float kReplySeconds = 6;

void CountAchievements(const StageTally& tally) {
    const std::pair<AchievementType, int> counts[] = {{AchievementType::LINE_SUCCESS, tally.lineSuccessCount},
                                                      {AchievementType::TOTAL_COMBO, tally.comboSuccessCount},
                                                      {AchievementType::USE_COMBO_SKILL, tally.comboSkillCount},
                                                      {AchievementType::REMOVE_DISTURB_BLOCK, tally.blockBreakCount}};
    for (const auto& [type, count] : counts) {
        // Each count is entered twice, once as a lasting achievement and once as a daily one.
        for (const bool isDaily : {false, true}) DataMgr::AchieveCheck(type, 0, count, isDaily);
    }
    DataMgr::UpdateAchievement();
}

void ReturnToTitle() {
    SystemUI::ShowPopup(DataMgr::GetString("_error_occurred"), SystemPopup::Type::Ok,
                        [](SystemPopup::Answer) { NWMgr::GotoTitle(false); });
}

// Needs nothing from the flow, so the reward is still added when the panel closes before the grant
// arrives.
void BookAdReward(const OneMessage::StageClearAdReward& reward, bool withItem) {
    ++UserInfo::localAdViewCount.doubleRewardAd;
    UserInfo::SaveLocalAdViewCount();
    UserInfo::AddClearReward(reward.getexp());
    if (withItem) UserInfo::AddItem(reward.item());
}

}  // namespace

void ReportedClearFlow::AwaitReply(OneMessage::Type kind, Request::ReplyHandler book) {
    const auto giveUp = [this](ResultCode) {
        Request::ShowError();
        // This sets the state to Idle, so a reply that comes later is booked but starts no
        // picture.
        ClosePanel();
    };
    Request(kind)
        .InBackground()
        .Within(kReplySeconds)
        .OnRefused([](const OneMessage&) { ReturnToTitle(); })
        .OnLost(WhileAlive(this, giveUp))
        .Then([self = Ref(this), tally = panel.board->tally, book = std::move(book)](const OneMessage& accepted) {
            // Works on the tally copied when the wait began, since the board may be gone or in use
            // for another stage by now.
            CountAchievements(tally);
            book(accepted);
            // Everything above must run even without the flow. From here on the flow has to exist
            // and still be in Clear, which it no longer is after giveUp.
            if (!self || self->stageClearAfterState != StageClearAfterState::Clear) return;
            self->stageClearAfterState = StageClearAfterState::ReadMsg;
            self->reply = accepted;
            self->OnAccepted();
        });
}

void ReportedClearFlow::AfterPicture() {
    // The pacing is asked only for stages that may double their rewards at all.
    if (MayDoubleRewards() && AdPacing::IsDoubleRewardDue()) {
        OfferDoubleReward();
    } else {
        ShowResult();
    }
}

// The offer stays open through an ad that is skipped or missing, so closing it is the one way to go on without.
void ReportedClearFlow::OfferDoubleReward() {
    const auto onAnswer = [this](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
        if (answer != SystemPopup::ConsumeAnswer::Ads) return ShowResult();
        AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_STAGE_PLAY, WhileAlive(this, [this] { OnAdWatched(); }));
    };
    offer = SystemUI::ShowConsumePopup({.consumeType = SystemPopup::ConsumeType::Ads,
                                        .imgContent = IconMgr::GetSystemConsumeIcon(0),
                                        .title = DataMgr::GetString("_ad_stage_clear_bonus_title"),
                                        .mainContent = DataMgr::GetString("_ad_stage_clear_bonus"),
                                        .subContent = DataMgr::GetString("_ad_stage_clear_bonus_sub"),
                                        .adContent = DataMgr::GetString("_adview_reward"),
                                        .immediatelyClose = false},
                                       WhileAlive(this, onAnswer));
}

void ReportedClearFlow::OnAdWatched() {
    // The offer was opened with immediatelyClose off, so the answer for the ad leaves it standing
    // and it has to be closed here.
    if (offer) offer->Close();
    Request(ClaimAdReward())
        .OnFailure(WhileAlive(this, [this](ResultCode) { ShowResult(); }))
        .Then([self = Ref(this), withItem = PaidItems()](const OneMessage& granted) {
            // withItem was read when the claim was sent, because the reply it depends on belongs
            // to the flow, which may be gone.
            BookAdReward(granted.stageclearadreward(), withItem);
            if (!self) return;
            // Has to be set before ShowResult, since OpenResult may pass it on to the popup.
            self->adReward = true;
            self->ShowResult();
        });
}

void ReportedClearFlow::ShowResult() {
    // The answer to the offer and the end of the ad claim both lead here. The first one sets Idle,
    // so another finds nothing pending and opens no second result.
    if (!IsPending()) return;
    stageClearAfterState = StageClearAfterState::Idle;
    OpenResult(WhileAlive(this, [this](PopupBase* popup, SystemPopup::Answer) {
        popup->Close();
        ClosePanel();
    }));
}
