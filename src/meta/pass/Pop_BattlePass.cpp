/*
 * Shows the season pass, follows its clock and claims its rewards. ShowSeason draws everything for
 * the season in UserInfo; TimerUpdate then runs each second and either refreshes the texts or,
 * when the season has turned, calls ShowSeason again. GetReward sends a claim, and its reply
 * changes UserInfo first and redraws the popup afterwards. What the player has already seen is
 * kept in `UserInfo::newPass`, which decides what lights up.
 */
#include "meta/pass/Pop_BattlePass.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "meta/capsule/Pop_YarnCapsule.h"
#include "meta/reward/Pop_Reward.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/TimerManager.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_BattlePass);

namespace {

constexpr double kLightUpSeconds = 0.5;

int RowCount() {
    return static_cast<int>(PassRewardItem::Rows().size());
}

bool OwnsPass() {
    return UserInfo::seasonInfo().ownedpass();
}

// Exactly one branch applies: a furniture box, a piece of furniture, an unlimited item or a plain
// item. Each first adds the reward to UserInfo and then shows it; yarn has a popup of its own.
void Grant(const OneMessage::ExpReward& reward) {
    const auto show = [](const ItemContent& item) { UIMgr::Instance->reward->Open(item, true, false); };
    const ItemContent& item = reward.itemcontent();
    if (reward.has_furniturebox()) {
        UserInfo::AddFurnitureBox(reward.furniturebox());
        show(MakeItem(reward.furniturebox().id(), 1));
    } else if (reward.has_furnitureinfo()) {
        UserInfo::AddFurniture(reward.furnitureinfo());
        show(MakeItem(reward.furnitureinfo().id(), 1));
    } else if (UserInfo::CheckUnlimited(item.id())) {
        UserInfo::AddUnlimitedItem(reward.useunlimiteditem());
        show(item);
    } else {
        UserInfo::AddItem(item);
        TKUtility::CheckYarnItem(item.id()) ? UIMgr::Instance->yarnReward->Open(item) : show(item);
    }
}

void ExplainRefusal(const OneMessage& reply, int claimedSeason) {
    if (reply.result() != OneMessage::RESULT_MISMATCH_SEASON) {
        // The name of the result code doubles as a text key, and is shown as it is when there is
        // no such text.
        const std::string& name = OneMessage::ResultCode_Name(reply.result());
        return SystemUI::ShowToast(DataMgr::FindString(name).value_or(name));
    }

    SystemUI::ShowPopup(DataMgr::GetString("_season_change"));
    // The season may have been turned while the claim was under way, and this clock may be just behind the server's.
    const int64_t now = UserInfo::nowServerMs();
    // Nothing is left to do if the season changed after the claim was sent, or if the check
    // changes it now.
    if (UserInfo::seasonInfo().seasonid() != claimedSeason || UserInfo::ChangeSeasonCheck(now)) return;
    // The server has already moved on, so the check is repeated with the season's end as its time:
    // the present plus what remains.
    UserInfo::ChangeSeasonCheck(now + UserInfo::SeasonRemaining());
}

}  // namespace

void Pop_BattlePass::OnLoad() {
    closeBtn->onClick.Add(this, &Pop_BattlePass::OnButtonClose);
    // The gauge is not moved by the list itself, so each scroll has to place it again.
    scrollView->onValueChanged.Add(this, [this](Vec2) { GaugeUpdate(); });
    for (PassRewardItem* row : scrollView->Items<PassRewardItem>()) {
        row->Setup([this](int rewardIndex, bool isFree) { GetReward(rewardIndex, isFree); });
    }
    TimerManager::Instance().AddTimerEvent(E_TimeInterval::SECOND, [this] { TimerUpdate(); }, this);
}

void Pop_BattlePass::OnOpen() {
    Navigation::Current().ShowWorldMap(false);
    ShowSeason();
}

void Pop_BattlePass::OnClosing() {
    Navigation::Current().ShowWorldMap(true);
    Navigation::Current().RedrawWorldMap();
}

// Serves both the opening and a change of season. `shownSeason` and `seasonEndTime` are set first,
// because PassInfoRefresh prints them and TimerUpdate compares against them.
void Pop_BattlePass::ShowSeason() {
    shownSeason = UserInfo::seasonInfo().seasonid();
    // Kept as a point in time, so the countdown is a subtraction at every tick.
    seasonEndTime = UserInfo::nowServerMs() + UserInfo::SeasonRemaining();
    scrollView->Setup(RowCount());
    PassInfoRefresh();
    GotoCurrentRate();
    GaugeUpdate();
    UIMgr::Instance->SetAlarm("pass", UserInfo::IsNewPass());
}

void Pop_BattlePass::TimerUpdate() {
    const int64_t now = UserInfo::nowServerMs();
    if (now >= seasonEndTime) UserInfo::ChangeSeasonCheck(now);
    // The season can also be turned elsewhere, for instance by the reply to a claim; comparing the
    // ids catches that even before the old end time.
    if (now >= seasonEndTime || shownSeason != UserInfo::seasonInfo().seasonid()) return ShowSeason();
    PassInfoRefresh();
}

void Pop_BattlePass::PassInfoRefresh() {
    // Past the last level there is nothing to fill, so the gauge stays full: with a section of 100
    // it reads 100 / 100.
    const bool atLastLevel = UserInfo::PassRate() >= RowCount();
    const int64_t points = atLastLevel ? Define::passSectionExp : UserInfo::PassExp();
    seasonText->SetText(Format("{0}{1}", DataMgr::GetString("_season"), shownSeason));
    seasonTimerText->SetText(DataMgr::GetMilliSecondToTimeString(seasonEndTime - UserInfo::nowServerMs()));
    // The pass rate can run beyond the table, so the shown rank stops at the last row.
    currentRankText->SetText(std::to_string(std::min(UserInfo::PassRate(), RowCount())));
    pointText->SetText(Format("{0} / {1}", points, Define::passSectionExp));
    pointGauge->fillAmount = static_cast<float>(points) / Define::passSectionExp;
    shopHint->SetActive(!OwnsPass());
    ownedHint->SetActive(OwnsPass());
}

void Pop_BattlePass::GotoCurrentRate() {
    const SeasonPassInfo& season = UserInfo::seasonInfo();
    // A count of claimed levels is also the zero-based index of the next one: with 5 free and 3
    // pass levels claimed it asks for index 5, which is level 6. The pass track counts only when
    // it is owned.
    const int claimed = std::max(season.freereward(), OwnsPass() ? season.passreward() : 0);
    scrollView->ScrollTo(std::min(claimed, RowCount()));

    const UserInfo::NewPass& seen = UserInfo::newPass;
    // Nothing new on an open track means no effect and no lock. A timer already pending is left
    // alone here, so it still releases the input.
    if (seen.checkedFree >= UserInfo::PassRate() && (!OwnsPass() || seen.checkedPass >= UserInfo::PassRate())) return;
    // Input stays locked until the new levels have lit up; the timer below is what releases it.
    inputLock->SetActive(true);
    timer.Cancel();
    timer = Timers::After(this, kLightUpSeconds, [this] {
        CheckNewReward();
        inputLock->SetActive(false);
    });
}

void Pop_BattlePass::CheckNewReward() {
    // The rows compare against the old seen levels, so they have to light up before those are
    // raised.
    for (PassRewardItem* row : scrollView->Items<PassRewardItem>()) row->CheckNewReward();
    UserInfo::NewPass& seen = UserInfo::newPass;
    seen.checkedFree = std::max(seen.checkedFree, UserInfo::PassRate());
    // Left alone without the pass, so its levels still count as new if it is bought later. With a
    // pass rate of 6, `checkedFree` becomes 6 while `checkedPass` keeps its value.
    if (OwnsPass()) seen.checkedPass = std::max(seen.checkedPass, UserInfo::PassRate());
    UserInfo::SaveNewPass();
}

// The gauge hangs from the top of the list, and reaches the middle of the first row without any experience.
void Pop_BattlePass::GaugeUpdate() {
    const float levels = static_cast<float>(UserInfo::PassTotalExp()) / Define::passSectionExp;
    passGauge->SetY(scrollView->Content()->Position().y);
    // With 100 experience to a section, a total of 250 gives 2.5 levels and a height of 3 rows.
    // The cap keeps it from growing with experience beyond the last level.
    passGauge->SetHeight((std::min(levels, static_cast<float>(RowCount())) + 0.5f) * scrollView->ItemSize());
}

void Pop_BattlePass::GetReward(int rewardIndex, bool isFree) {
    // Index 4 is level 5, and passes only if 5 is the next level due on that track. Anything else
    // is stopped before a request is sent.
    if (rewardIndex + 1 != (isFree ? UserInfo::FreeReward() : UserInfo::PassReward())) return Request::ShowError();

    // Remembered from before the request, so that the reply can tell whether the season has turned
    // in the meantime.
    const int season = UserInfo::seasonInfo().seasonid();
    // The reply may come after the popup is gone, and the handlers reach the popup only through
    // this guarded action. TimerUpdate goes first so that a new season is set up before the rows
    // are drawn again.
    const Action redraw = WhileAlive(this, [this] {
        TimerUpdate();
        scrollView->Reload();
    });
    Request(NWMgr::senderM->GetPassReward(isFree))
        .OnRefused([season](const OneMessage& reply) { ExplainRefusal(reply, season); })
        .OnFailure([redraw](ResultCode) { redraw(); })
        .Then([=](const OneMessage& reply) {
            SeasonPassInfo& info = UserInfo::seasonInfo();
            // Once the season has turned, the reward is still due, but the count and the time are of the old one.
            if (info.seasonid() == season) {
                // The claim is counted here, on the track it was made for, and before the season
                // check, which may turn the season; afterwards it could land in the new one.
                isFree ? info.set_freereward(info.freereward() + 1) : info.set_passreward(info.passreward() + 1);
                UserInfo::ChangeSeasonCheck(reply.expreward().timems());
            }
            // Stands outside the condition, so the reward is granted whichever season is now
            // current, and before the alarm and the redraw, which read UserInfo.
            Grant(reply.expreward());
            UIMgr::Instance->SetAlarm("pass", UserInfo::IsNewPass());
            redraw();
        });
}
