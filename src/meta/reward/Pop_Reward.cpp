/*
 * Shows a grant in cells that are kept and used again, with or without a box to open first. Open
 * runs Begin, which ends an earlier showing, then fills the cells and starts either Reveal or, for
 * a box, the timed states of ShowBox. `boxState` ties the parts together: timers and taps move it
 * on, and it decides what a tap does. Both ways end in OPEN_LOOP, the state in which a tap closes
 * the popup. OnClosing hides the cells, the figure and the effects again.
 */
#include "meta/reward/Pop_Reward.h"

#include "data/DataMgr.h"
#include "engine/animation/Rig.h"
#include "engine/widgets/layout/Grid.h"
#include "foundation/SoundMgr.h"
#include "meta/reward/QFRewardItem.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_Reward);

namespace {

constexpr float kPrizeHeight = 160;
constexpr float kChapterPrizeHeight = -1;
constexpr float kRevealSeconds = 0.2f;
constexpr float kBoxAppearSeconds = 1;
constexpr float kBoxRattleSeconds = 2;
constexpr float kBoxOpenSeconds = 0.9f;
constexpr size_t kMostColumns = 4;
constexpr int kSecondBoxFamily = 40011;
constexpr int kFirstHiddenId = 57001;
constexpr int kLastHiddenId = 57999;

// One entry an id, in the order of their first appearance.
std::vector<ItemContent> Merged(const Repeated<ItemContent>& items) {
    // The numbers 2 of id 5, 1 of id 7 and 3 of id 5 become 5 of id 5 and 1 of id 7. The entries
    // are copies, so summing leaves the caller's items as they were.
    std::vector<ItemContent> merged;
    for (const ItemContent& item : items) {
        const auto same = std::ranges::find(merged, item.id(), &ItemContent::id);
        if (same == merged.end()) {
            merged.push_back(item);
        } else {
            same->set_number(same->number() + item.number());
        }
    }
    return merged;
}

bool HasCellInPackage(int id) {
    // Both ends of the range count as hidden. Only packages ask this: a single item and the
    // content of a box get a cell whatever their id.
    return id != ItemID::AdClear && (id < kFirstHiddenId || id > kLastHiddenId);
}

}  // namespace

Pop_Reward::Pop_Reward()
    : itemGridRect(this, "itemGridRect"),
      txt_reward(this, "txt_reward"),
      copyRewardItem(this, "rewardItem"),
      boxs(this, "rewardBox") {}

void Pop_Reward::OnLoad() {
    btn_Bg->onClick.Add(this, &Pop_Reward::ButtonEvent);
}

void Pop_Reward::Open(const ItemContent& item, bool isBg, bool isSet, Action callback) {
    if (isSet) UserInfo::AddItem(item);
    Begin(kPrizeHeight, isBg, std::move(callback));

    // A box must not reach Reveal, which would set OPEN_LOOP after 0.2 seconds and let a tap close
    // the popup before the box is open.
    if (Rig* box = BoxOf(item.id())) return ShowBox(item, *box);
    if (item.id() == ItemID::Dummy) {
        ShowPackage(item);
    } else {
        NextCell().SetItem(item.id(), item.number());
    }
    Start(Reveal());
}

void Pop_Reward::Open(const Repeated<ItemContent>& items, bool isBg, bool isSet, Action callback) {
    ItemContent package;
    package.set_id(ItemID::Dummy);
    *package.mutable_item() = items;
    // A lone item keeps its own id, so a lone box still gets its opening scene. Inside a larger
    // package a box is just one more cell.
    Open(items.size() == 1 ? items[0] : package, isBg, isSet, std::move(callback));
}

void Pop_Reward::Open(const std::vector<ItemContent>& items, bool isBg, bool isSet, Action callback) {
    Open(Repeated<ItemContent>(items.begin(), items.end()), isBg, isSet, std::move(callback));
}

void Pop_Reward::Open(const AddReward& reward, bool isBg) {
    Begin(kChapterPrizeHeight, isBg, nullptr);
    // Unlike in a package, nothing is merged or left out here: two entries with the same id take
    // two cells.
    for (const ItemContent& item : reward.itemcontent()) {
        UserInfo::AddItem(item);
        NextCell().SetItem(item.id(), item.number());
    }
    for (const FurnitureInfo& furniture : reward.furnitureinfo()) {
        UserInfo::AddFurniture(furniture);
        NextCell().SetFurniture(furniture.id(), 1);
    }
    const int stageNo = UserInfo::LineLastStage - Define::lineStageStartIdx + 1;
    // Must follow Begin, which puts the ordinary title into the same label. The number counts from
    // 1: a last stage four above the start index reads as 5.
    txt_reward->SetText(Format(DataMgr::GetString("_stage_clear_reward"), stageNo));
    Start(Reveal());
    UserInfo::ChapterOpenReward = false;
}

void Pop_Reward::Begin(float height, bool isBg, Action callback) {
    while (IsOpen()) Close();  // whoever waits for the reward that is still shown must hear of its end
    PopupBase::Open(Dim::None);
    // Stored only after the loop above, so that an earlier showing closes with its own callback
    // still in place.
    onClose = std::move(callback);

    prizes->SetY(height);
    bgObj->SetActive(isBg);
    txt_reward->SetKey("_reward_title");
    // Taps do nothing in NONE, until Reveal or ShowBox moves the state on.
    boxState = Box_State::NONE;
}

void Pop_Reward::OnClosing() {
    // The flag is cleared as it is read, so the next showing does not repeat the message.
    if (std::exchange(isUnlimite, false)) {
        SystemUI::ShowPopup(DataMgr::GetString("_get_unlimite_item"));
        UIMgr::Instance->LobbyCheck();
    }
    usedCells = 0;
    for (const auto& cell : rewardItems) cell->SetActive(false);
    if (selectBox) std::exchange(selectBox, nullptr)->SetActive(false);
    for (Node* part : {&*prizes, &*itemBackBack, &*ItemParticle, &*boxParticles, &*boxOpenParticles}) {
        part->SetActive(false);
    }
}

// Hands out the kept cells in order and clones a new one only when all are in use. The constraint
// grows with the cells up to 4: the third cell sets 3, the sixth leaves it at 4.
QFRewardItem& Pop_Reward::NextCell() {
    if (usedCells == rewardItems.size()) rewardItems.emplace_back(Clone(copyRewardItem.Get(), itemGridRect->node));
    QFRewardItem& cell = *rewardItems[usedCells++];
    itemGridRect->SetConstraintCount(static_cast<int>(std::min(usedCells, kMostColumns)));
    cell.SetActive(true);
    return cell;
}

void Pop_Reward::ShowPackage(const ItemContent& package) {
    for (const ItemContent& item : Merged(package.item())) {
        if (HasCellInPackage(item.id())) NextCell().SetItem(item.id(), item.number());
    }
}

// Null for what is no reward box, and for a box without a figure, which is then shown like any item.
Rig* Pop_Reward::BoxOf(int id) const {
    // Two ranges of ids share one list of figures. 40011 gives index 0 and 40012 gives 1, while
    // lower ids count from BoxBronz, and those below it turn negative and yield null.
    const int index = id - (id < kSecondBoxFamily ? static_cast<int>(ItemID::BoxBronz) : kSecondBoxFamily);
    return index >= 0 && index < boxs.size() ? boxs[index] : nullptr;
}

// The cells are filled at once, but OpenBox is what activates `prizes` for a box. One unlimited
// item is enough to set `isUnlimite`, which OnClosing reads.
void Pop_Reward::ShowBox(const ItemContent& box, Rig& rig) {
    for (const ItemContent& item : Merged(box.item())) {
        NextCell().SetItem(item.id(), item.number());
        isUnlimite |= UserInfo::CheckUnlimited(item.id());
    }
    selectBox = &rig;
    selectBox->SetActive(true);
    selectBox->PlayThenLoop("01_start", "02_loop");
    boxParticles->SetActive(true);
    SoundMgr::Play("boxAppear");
    boxState = Box_State::START;
    SetStateAfter(kBoxAppearSeconds, Box_State::LOOP);
}

Routine Pop_Reward::Reveal() {
    ItemParticle->SetActive(true);
    co_await Seconds(kRevealSeconds);
    itemBackBack->SetActive(true);
    prizes->SetActive(true);
    SoundMgr::Play("itemAppear");
    // Set last, so a tap during the short wait cannot close the popup before the prizes are there.
    boxState = Box_State::OPEN_LOOP;
}

void Pop_Reward::ButtonEvent() {
    switch (boxState) {
        case Box_State::NONE:
        case Box_State::START: break;
        case Box_State::LOOP:
            // The first tap starts two seconds of rattling, after which the box opens by itself. A
            // second tap in that time opens it at once.
            selectBox->SetAnimation("03_opendelay");
            boxState = Box_State::OPEN_DELAY;
            SetStateAfter(kBoxRattleSeconds, Box_State::OPEN);
            break;
        case Box_State::OPEN_DELAY:
        case Box_State::OPEN: OpenBox(); break;
        case Box_State::OPEN_LOOP: Close(); break;
    }
}

void Pop_Reward::OpenBox() {
    // Going back to START shuts out taps for the 0.9 seconds of opening, so the box cannot be
    // opened twice.
    boxState = Box_State::START;
    boxParticles->SetActive(false);
    boxOpenParticles->SetActive(true);
    selectBox->PlayThenLoop("04_open", "05_openloop");
    SoundMgr::Play("boxOpen");
    prizes->SetActive(true);
    SetStateAfter(kBoxOpenSeconds, Box_State::OPEN_LOOP);
}

void Pop_Reward::SetStateAfter(float seconds, Box_State state) {
    // Only one delayed change may be pending. Without the cancel, a box opened early by a tap
    // would be opened again when the rattling time runs out.
    boxObservable.Cancel();
    boxObservable = Start(AwaitState(seconds, state));
}

Routine Pop_Reward::AwaitState(float seconds, Box_State state) {
    co_await Seconds(seconds);
    boxState = state;
    // OPEN is not a state to rest in: OpenBox replaces it with START at once.
    if (state == Box_State::OPEN) OpenBox();
}
