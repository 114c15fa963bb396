/*
 * Lets the player page through the yarns in the trailers, fill slots with gifts and send them as
 * one request. Select moves to a yarn and empties the slots, AddGift fills them, and Refresh
 * redraws stock, daily count and gauge from the slots and UserInfo. Up to that point the gifts are
 * a mere preview. AskToGive opens the confirmation, whose OK leads to Give, and a successful reply
 * ends in Finish, which reports to the opener and closes.
 */
#include "yarn/gifts/Pop_YarnGift.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/YarnGrowth.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "yarn/YarnDisplay.h"
#include "yarn/YarnRequests.h"
#include "yarn/gifts/Pop_Give_Gift_Check.h"

REGISTER_COMPONENT(Pop_YarnGift);

namespace {

constexpr int kEmptySlot = 0;
constexpr Color kNoneLeft{0.5f, 0.5f, 0.5f, 1};

void ShowStock(Image& icon, Label& countText, int left) {
    icon.color = left > 0 ? Color::White() : kNoneLeft;
    countText.SetText(YarnDisplay::Count(left));
}

}  // namespace

void Pop_YarnGift::OnLoad() {
    for (const auto& trailer : UserInfo::userTrailerSystemData.trailerDataList) {
        // Trailers without an owned yarn are skipped, so a position in carDatas may differ from
        // the trailer's index. If trailer 1 of 0, 1 and 2 is skipped, trailer 2 sits at position
        // 1.
        if (auto yarn = UserInfo::TryGetUserYarn(trailer->yarnPlaceData.yarnid)) {
            carDatas.push_back({trailer->carIndex, std::move(yarn)});
        }
    }
    // Must come before the first Refresh, which reads a slot for each icon.
    slotGifts.resize(slotIcons.size(), kEmptySlot);
    maxValueaText->SetText(Format("/{0}", Define::Max_Favorability));

    giftGiveBtn->onClick.Add(this, &Pop_YarnGift::AskToGive);
    leftCarBtn->onClick.Add(this, [this] { Select(currentCarIndex - 1); });
    rightCarBtn->onClick.Add(this, [this] { Select(currentCarIndex + 1); });
    smallGiftBtn->onClick.Add(this, [this] { AddGift(ItemID::GiftSmall); });
    bigGiftBtn->onClick.Add(this, [this] { AddGift(ItemID::GiftBig); });
    for (int i = 0; i < slotBtns.size(); ++i) {
        slotBtns[i]->onClick.Add(this, [this, i] {
            slotGifts[i] = kEmptySlot;
            Refresh();
        });
    }
}

void Pop_YarnGift::Open(int carIndex, CloseEvent onClosed) {
    onCloseEvent = std::move(onClosed);
    // For a trailer that isn't listed, the search gives the size of carDatas, which Select
    // rejects. A new popup then stays without a yarn.
    Select(static_cast<int>(std::ranges::find(carDatas, carIndex, &Resident::carIndex) - carDatas.begin()));
}

// Positions outside the list are ignored and leave the selection as it was.
void Pop_YarnGift::Select(int position) {
    if (position < 0 || position >= std::ssize(carDatas)) return;
    currentCarIndex = position;
    leftCarBtn->SetInteractable(position > 0);
    rightCarBtn->SetInteractable(position + 1 < std::ssize(carDatas));

    const auto& [carIndex, yarn] = carDatas[position];
    carNameText->SetText(DataMgr::GetString(carIndex == 0 ? "_camper" : "_caravan"));
    carNumberText->SetText(std::to_string(carIndex + 1));
    yarnImage->SetSprite(IconMgr::GetYarnIcon(yarn->ID()));
    yarnRateImage->SetSprite(IconMgr::GetBigRateIcon(yarn->Rate()));
    yarnNameText->SetText(TKUtility::YarnFullName(yarn->ID()));
    YarnDisplay::SetAvailable(*giftGiveBtn, GiftsLeftToday() > 0);
    // Chosen gifts don't carry over to another yarn, since the daily limit and the favorability
    // are its own. This also redraws the rest.
    EmptySlots();
}

void Pop_YarnGift::AddGift(int giftId) {
    if (!HasYarn() || !UserInfo::GetItem(giftId)) return;
    const auto refuse = [](const char* key) { SystemUI::ShowToast(DataMgr::GetString(key)); };
    // Gifts in slots are still in the wallet, so they are counted against it: with 3 owned and 3
    // in slots, a fourth is refused.
    if (UserInfo::GetItemCnt(giftId) <= InSlots(giftId)) return refuse("_give_gift_fail_count");
    // Looks at the value before this gift, so the last one may go past the maximum; the preview is
    // clamped.
    if (PreviewedFavorability() >= Define::Max_Favorability) return refuse("_favorability_max_msg");
    if (GiftsInSlots() >= GiftsLeftToday()) return refuse("_give_gift_fail_over");

    // With all slots taken, nothing is added and no message appears.
    if (const auto slot = std::ranges::find(slotGifts, kEmptySlot); slot != slotGifts.end()) *slot = giftId;
    Refresh();
}

void Pop_YarnGift::EmptySlots() {
    std::ranges::fill(slotGifts, kEmptySlot);
    Refresh();
}

int Pop_YarnGift::InSlots(int giftId) const {
    return static_cast<int>(std::ranges::count(slotGifts, giftId));
}

int Pop_YarnGift::GiftsInSlots() const {
    return InSlots(ItemID::GiftSmall) + InSlots(ItemID::GiftBig);
}

int Pop_YarnGift::GiftsLeftToday() const {
    return UserInfo::userFavorabilityData.GetGiftCount(CurrentYarn().ID());
}

int Pop_YarnGift::PreviewedFavorability() const {
    int favorability = CurrentYarn().favorability;
    // Empty slots are summed too, which relies on id 0 being worth nothing.
    for (const int giftId : slotGifts) favorability += YarnGrowth::FavorabilityOf(giftId);
    return std::clamp(favorability, 0, Define::Max_Favorability);
}

void Pop_YarnGift::Refresh() const {
    if (!HasYarn()) return;
    for (int i = 0; i < slotIcons.size(); ++i) {
        slotIcons[i]->SetActive(slotGifts[i] != kEmptySlot);
        slotIcons[i]->SetSprite(IconMgr::GetIcon(slotGifts[i]));
    }
    ShowStock(*smallIcon, *smallGiftNumText, UserInfo::GetItemCnt(ItemID::GiftSmall) - InSlots(ItemID::GiftSmall));
    ShowStock(*bigIcon, *bigGiftNumText, UserInfo::GetItemCnt(ItemID::GiftBig) - InSlots(ItemID::GiftBig));

    // GetGiftCount holds what is left, not what was given. With a limit of 5, 3 left and 2 in
    // slots, this shows 5 - 3 + 2 = 4.
    const int usedToday = Define::maxGiftCount - GiftsLeftToday() + GiftsInSlots();
    countmsgText->SetText(Format(DataMgr::GetString("_give_gift_count_msg"), usedToday, Define::maxGiftCount));
    currentValueText->SetText(std::to_string(PreviewedFavorability()));
    fillGauge->GaugeUpdate(PreviewedFavorability(), Define::favorabilityLvBoundary);
}

void Pop_YarnGift::AskToGive() {
    if (GiftsInSlots() == 0) return;
    // Both callbacks are guarded, as this popup may be gone by the time the check has loaded or OK
    // is clicked.
    Pop_Give_Gift_Check::Create(WhileAlive(this, [this](Pop_Give_Gift_Check* check) {
        if (!check) return;
        check->UpdateContent(CurrentYarn().ID(), InSlots(ItemID::GiftSmall), InSlots(ItemID::GiftBig),
                             WhileAlive(this, [this] { Give(); }));
    }));
}

void Pop_YarnGift::Give() {
    std::vector<ItemContent> useItems;
    for (const int giftId : {ItemID::GiftSmall, ItemID::GiftBig}) {
        // One entry for each size, not for each slot: two small gifts and a big one make two
        // entries.
        if (InSlots(giftId) > 0) useItems.push_back(MakeItem(giftId, InSlots(giftId)));
    }
    const int carIndex = carDatas.at(currentCarIndex).carIndex;
    Request(NWMgr::senderM->YarnFavorability(CurrentYarn().ID(), YarnGrowth::Gifts, carIndex, useItems))
        .OnFailure(WhileAlive(this, [this](ResultCode) { EmptySlots(); }))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // The order matters: ApplyFavorability has to run even if the popup is gone, so it
            // stands before the check of self.
            if (!YarnRequests::ApplyFavorability(reply.yarnfavorability()) || !self) return;
            self->Select(self->currentCarIndex);
            self->Finish(reply.yarnfavorability().resultfavorability(), true);
        });
}

void Pop_YarnGift::Finish(int favorability, bool given) {
    // The callback is taken out first so that it runs once at most. Without a yarn there is no
    // trailer to report, and it isn't called.
    if (HasYarn()) Call(std::exchange(onCloseEvent, nullptr), carDatas[currentCarIndex].carIndex, favorability, given);
    Close(false);
}
