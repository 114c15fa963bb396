/*
 * Shows one mission entry as a row and claims its reward. A reply opens the reward popup, books
 * the claim in UserInfo and then refreshes the mission popup, which thereby reads the new state.
 */
#include "meta/missions/AchievementNode.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/missions/MissionPopup.h"
#include "meta/reward/Pop_Reward.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(AchievementNode);

namespace {

constexpr float kDoneAlpha = 0.5f;

// A daily mission is closed by overwriting its progress with a marker. An achievement has several
// levels, so its reward number goes up by one instead, say from 2 to 3.
void MarkClaimed(int id, bool isDaily) {
    if (isDaily) {
        UserInfo::Mission[id].set_progress(MissionEntry::kClaimed);
    } else {
        Achieve& record = UserInfo::userAchieves[id];
        record.set_reward(record.reward() + 1);
    }
    // Both alarms follow the booking, so that they are set with this claim counted.
    UIMgr::Instance->SetAlarm("achievement", UserInfo::RemainAchieveComplete());
    UIMgr::Instance->SetAlarm("mission", UserInfo::RemainMissionComplete());
}

}  // namespace

void AchievementNode::Configure(Attributes& attributes) {
    ReadSprite(attributes, "achievementFill", achievementFill);
    ReadSprite(attributes, "dailyFill", dailyFill);
}

void AchievementNode::OnLoad() {
    btnReceive->onClick.Add(this, &AchievementNode::ReceiveItem);
}

void AchievementNode::SetAchievementNode(const MissionEntry& shown) {
    entry = shown;
    const bool isDone = entry.GetState() == MissionEntry::State::Done;
    const bool isClaimable = entry.GetState() == MissionEntry::State::Claimable;
    const auto [itemId, count] = entry.data->rewardData.at(entry.ShownLevel());
    const int goal = entry.data->conditionLevels.at(entry.ShownLevel());
    // Claiming a daily mission replaces its progress with the marker, so a finished entry shows
    // its goal instead, as in "5/5".
    const int progress = isDone ? goal : entry.achieve.progress();

    node->alpha = isDone ? kDoneAlpha : 1;
    txtTitle->SetText(DataMgr::GetString(Format("_mission_achieve_{0}", entry.data->id)));
    imgIcon->SetSprite(IconMgr::GetIcon(itemId));
    txtRewardCount->SetText(FormatValue(count));
    txtProgress->SetText(Format("{0}/{1}", progress, goal));
    imgFill->SetSprite(entry.isDaily ? dailyFill : achievementFill);
    // The cast avoids integer division: 2 of 5 fills 0.4, not 0. Progress beyond the goal, say 7
    // of 5, is capped at a full bar.
    imgFill->fillAmount = std::min(1.f, static_cast<float>(progress) / goal);
    imgEvent->SetActive(entry.data->eventMark);
    imgDone->SetActive(isDone);
    btnReceive->SetActive(!isDone);
    btnReceive->SetInteractable(isClaimable);
    // A recycled row may still be playing the effect of its former entry.
    fxMaximum->StopAndClear();
    if (isClaimable) fxMaximum->Play();
}

// Replies are told apart by kind alone, so the request's indicator holds off other claims. The reply is booked by id,
// since the row may have been recycled by then.
void AchievementNode::ReceiveItem() {
    Request(NWMgr::senderM->MissionReward(entry.data->id))
        .Then([self = Ref(this), id = entry.data->id, isDaily = entry.isDaily](const OneMessage& reply) {
            // The reply may arrive after the UI manager is gone. The row may be gone too, which
            // skips only the refresh at the end.
            if (!UIMgr::Instance) return;
            UIMgr::Instance->reward->Open(reply.missionreward().itemcontent(), true, true);
            MarkClaimed(id, isDaily);
            if (auto* popup = self ? self->node->GetInParents<MissionPopup>() : nullptr) popup->Refresh();
        });
}
