/*
 * Shows the ranking after a round as a scrolling list with the user's own row marked, and after
 * the last round also a podium. SetRank sets the texts and the layout, stores the entries in
 * items, and refreshes the list, which calls Draw with the indexes in view. FillPodium moves the
 * leading entries out of items, so it has to run before that refresh.
 */
#include "stageflow/battle/results/Pop_RoundRank.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "stageflow/battle/SurvivalRules.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

REGISTER_COMPONENT(Pop_RoundRank);

namespace {

constexpr float kHeight = 670;
// 670 - 168: the card loses as much height as it is moved to make room for the podium.
constexpr float kHeightBelowPodium = 502;
constexpr float kOffsetBelowPodium = -168;

constexpr float kWinnerDelay = 0.6f;
constexpr float kDelayPerPlace = 0.2f;
constexpr float kBubbleDelay = 0.3f;
constexpr float kRunnerUpScale = 0.7f;
constexpr float kOpeningSeconds = 0.3f;

}  // namespace

void Pop_RoundRank::Create(std::function<void(Pop_RoundRank*)> instanceCall) {
    PopupBase::Create("Pop_RoundRank", std::move(instanceCall));
}

void Pop_RoundRank::OnLoad() {
    btnNext->onClick.Add(this, [this] { Close(false); });
    scrollRank->drawCall = [this](const std::vector<int>& viewItems) { Draw(viewItems); };
    // The list is given items once. SetRank later changes the same vector and calls ReSize and
    // Replace to show it.
    scrollRank->SetItems(items, false);
}

void Pop_RoundRank::SetRank(int roundIdx, const RoundRankInfo& myRankInfo, std::vector<RoundRankInfo> rankInfos) {
    // The last round outranks a failure in the text, while the sound below still follows isFailed.
    const bool isFinal = roundIdx == SurvivalRules::kLastRound;
    const char* outcome = isFinal               ? "_continue_finish"
                          : myRankInfo.isFailed ? "_continue_leavingout"
                                                : "_continue_survival";
    txtTitle->SetText(Format(DataMgr::GetString("_versus_round_title"), roundIdx + 1));
    txtResult->SetText(
        Format("{0}{1} | {2}", myRankInfo.rank, DataMgr::GetString("_continue_place"), DataMgr::GetString(outcome)));
    // Either the description or the next button shows, never both.
    txtDescript->SetActive(!backButtonClose);
    btnNext->SetActive(backButtonClose);
    SoundMgr::Play(myRankInfo.isFailed ? "fail" : "pass");

    phaseGroup->SetActive(isFinal);
    card->SetY(isFinal ? kOffsetBelowPodium : 0);
    card->SetHeight(isFinal ? kHeightBelowPodium : kHeight);
    items = std::move(rankInfos);
    if (isFinal) FillPodium();

    scrollRank->ReSize();
    scrollRank->Replace();
    // Brings the user's row to the top: rank 7 is index 6, or index 3 once a podium of three has
    // taken its entries. Ranks on the podium stop at 0.
    scrollRank->Move(std::max(0, myRankInfo.rank - 1 - (isFinal ? rtfRankPos.size() : 0)));
    Start(CheerOwnRow());
}

void Pop_RoundRank::Draw(const std::vector<int>& viewItems) {
    // Hidden first, so that it stays away when the user's row is out of view.
    myRankEffect->node->visible = false;
    for (int slot = 0; slot < std::ssize(viewItems); ++slot) {
        const RoundRankInfo* info = viewItems[slot] == C2ScrollRect::kNoItem ? nullptr : &items.at(viewItems[slot]);
        tKRoundRankItems[slot]->Replace(info);
        if (!info || info->uuid != UserInfo::Uuid()) continue;
        myRankEffect->node->SetParent(tKRoundRankItems[slot]->node);
        myRankEffect->node->visible = true;
    }
}

Routine Pop_RoundRank::CheerOwnRow() {
    co_await Seconds(kOpeningSeconds);
    myRankEffect->Play();
}

void Pop_RoundRank::FillPodium() {
    // Fewer players than steps leave the last steps empty: two players on three steps give 2.
    const int count = std::min(rtfRankPos.size(), static_cast<int>(items.size()));
    for (Node* step : rtfRankPos) step->DestroyChildren();
    for (int place = 0; place < count; ++place) Start(TakePlace(place, items[place]));
    items.erase(items.begin(), items.begin() + count);
}

// The entry is taken by value because the coroutine outlives FillPodium's loop, and the erase
// after it would leave a reference dangling.
Routine Pop_RoundRank::TakePlace(int place, RoundRankInfo info) {
    const Ref avatar = IconMgr::GetYarnAvatar(info.yarnId, rtfRankPos[place]);
    if (!avatar) co_return;
    avatar->skeleton->SetEnabled(false);
    avatar->Reg_Disble_After_Destroy();
    // Places 0, 1 and 2 wait 0.6, 0.4 and 0.2 seconds, so the winner appears last.
    co_await Seconds(kWinnerDelay - kDelayPerPlace * static_cast<float>(place));
    // The avatar may have been destroyed during the wait, for example by a new FillPodium.
    if (!avatar) co_return;

    avatar->skeleton->SetEnabled(true);
    avatar->skeleton->PlayThenLoop("03_open", place == 0 ? "02_clear" : "01_base");
    avatar->skeleton->SetScale(place == 0 ? 1 : kRunnerUpScale);  // the name keeps its size
    avatar->SetBubbleDelay(info.isPass ? YarnAvatar::BATTLEPASS : YarnAvatar::NORMAL, info.name, kBubbleDelay);
    // Only the winner sets off the two effects.
    if (place > 0) co_return;
    effect_1st->Play();
    effectYarnGen_1st->Play();
}
