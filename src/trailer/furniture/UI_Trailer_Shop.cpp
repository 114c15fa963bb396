/*
 * Shows the player's furniture boxes in a fixed grid and lets them be opened for a price or
 * deleted in bulk, along with offers of an ad and a new caravan. A tap on a box either asks for
 * the price and opens it or, in select mode, marks it for deletion. The boxes live in UserInfo,
 * and the page itself keeps only the marked uuids and the time of the last visit. Every request
 * updates UserInfo first and touches the page only if it still exists, so ShowBoxes has to run
 * after each change to redraw the grid.
 */
#include "trailer/furniture/UI_Trailer_Shop.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerRules.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/furniture/Pop_FurnitureBox_Open.h"
#include "trailer/looks/Pop_Trailer_AddCaravan.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(UI_Trailer_Shop);

namespace {

using Cell = UI_Node_FurnitureBox;

// The grid draws this many slots however many boxes there are, and OfferAd takes it as the limit
// for room.
constexpr int kMaxBoxCount = 28;

int CaravansLeft() {
    return Define::Trailer_MaxCount - UserInfo::userTrailerSystemData.TrailerCount();
}

// Null for a slot past the last box. The pointer leads into the vector, so it holds only until a
// box is added or removed.
const FurnitureBox* BoxIn(const Cell& cell) {
    const std::vector<FurnitureBox>& boxes = UserInfo::userFurnitureBoxDatas;
    return cell.Index() < std::ssize(boxes) ? &boxes[cell.Index()] : nullptr;
}

// Finds the box by uuid, as its index may have changed by the time a reply comes.
void RemoveBox(const std::string& uuid) {
    std::erase_if(UserInfo::userFurnitureBoxDatas, [&uuid](const FurnitureBox& box) { return box.uuid() == uuid; });
}

}  // namespace

void UI_Trailer_Shop::OnCreate() {
    for (Cell* cell : Cell::AllOf(*scrollView)) {
        cell->onClick = [this](Cell& tapped) { OnClickItem(tapped); };
        cell->onReload = [this](Cell& shown) { UpdateNode(shown); };
    }
    addCaravan->onClick.Add(this, &UI_Trailer_Shop::OfferCaravan);
    adBtn->onClick.Add(this, &UI_Trailer_Shop::OfferAd);
    deleteBtn->onClick.Add(this, &UI_Trailer_Shop::DeleteBox);
    selectModeToggle->onValueChanged.Add(this, &UI_Trailer_Shop::SetSelectMode);
    adViewText->SetText(fmt::format("{} +{}", DataMgr::GetString("_play_count"), Define::FurnitureBox_AdViewReward));
    emptyText->SetText(Format(DataMgr::GetString("_trailer_shop_no_boxes"), Define::FurnitureBox_Need_ClearCount));
}

void UI_Trailer_Shop::OnEnable() {
    selectModeToggle->SetIsOn(false);
    SetContent();
}

void UI_Trailer_Shop::SetContent() {
    caravanCountText->SetText(fmt::format("{} {}/{}", DataMgr::GetString("_add_caravan_count"), CaravansLeft(),
                                          Define::Trailer_AddCaravan_MaxCount));
    const auto plays = UserInfo::GetItemCnt(ItemID::FurnitureBoxCount);
    playCountText->SetText(fmt::format("{}/{}", plays, Define::FurnitureBox_Need_ClearCount));
    // Dividing as floats keeps the fraction, and the cap keeps surplus plays from overfilling the
    // gauge: with 10 needed, 4 plays give 0.4 and 12 give 1.
    rewardGauge->fillAmount = std::min(static_cast<float>(plays) / Define::FurnitureBox_Need_ClearCount, 1.0f);

    // Takes the time of the previous visit and stores the present one in a single step. UpdateNode
    // marks a box as new if it came after that visit: with visits at 1000 and 2000, a box from
    // 1500 is new on the second but not on a third. It must come before ShowBoxes. ClaimAdPlays
    // also ends here, so the marks then count from the last time the page was filled.
    lastPopupOpenTime = std::exchange(UserInfo::localData.trailerShopOpenTime, UserInfo::nowServerMs());
    UserInfo::SaveLocalData();
    ShowBoxes();
    scrollView->ScrollTo(0);
}

void UI_Trailer_Shop::ShowBoxes() {
    boxCountText->SetText(fmt::format("{}/{}", UserInfo::userFurnitureBoxDatas.size(), kMaxBoxCount));
    // Without a box the slots are all empty, and say why.
    emptyText->node->SetActive(UserInfo::userFurnitureBoxDatas.empty());
    // The button follows the marked boxes, which is why each change of the marks has to end in
    // ShowBoxes.
    deleteBtn->SetInteractable(!removeBoxIds.empty());
    deleteBtn->node->Get<Image>()->material = Material::GreyIf(removeBoxIds.empty());
    Cell::Show(*scrollView, kMaxBoxCount);
}

void UI_Trailer_Shop::UpdateNode(Cell& cell) const {
    const FurnitureBox* box = BoxIn(cell);
    if (!box) return cell.SetEmpty();
    cell.SetBox(box->id(), lastPopupOpenTime < box->timems());
    // Marks are kept by uuid, so they stay with their boxes when others are removed and the slots
    // shift.
    cell.SetSelectMark(selectModeToggle->IsOn(), removeBoxIds.contains(box->uuid()));
}

void UI_Trailer_Shop::OnClickItem(const Cell& cell) {
    const FurnitureBox* box = BoxIn(cell);
    if (!box) return;
    if (!selectModeToggle->IsOn()) return OpenBox(*box);
    // Toggles the mark: erase returns 0 if the box wasn't marked, and only then is it added.
    if (removeBoxIds.erase(box->uuid()) == 0) removeBoxIds.insert(box->uuid());
    ShowBoxes();
}

void UI_Trailer_Shop::SetSelectMode(bool on) {
    addCaravan->SetInteractable(!on);
    adBtn->SetInteractable(!on);
    // Marks don't outlast a change of mode in either direction.
    removeBoxIds.clear();
    ShowBoxes();
}

// The answer's callback holds a copy of the box, because the reference leads into the vector,
// which may change while the popup is open.
void UI_Trailer_Shop::OpenBox(const FurnitureBox& box) {
    const auto cost = TrailerRules::GetBoxOpenCost(box.id());
    SystemUI::ShowConsumePopup({.consumeType = SystemPopup::ConsumeType::ItemItem,
                                .title = DataMgr::GetString("_common_alarm"),
                                .mainContent = DataMgr::GetString("_furniture_box_open_message"),
                                .item1Id = ItemID::Beads,
                                .item1Count = cost.beads,
                                .item2Id = ItemID::Vorava,
                                .item2Count = cost.vorava},
                               WhileAlive(this, [this, box](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
                                   using enum SystemPopup::ConsumeAnswer;
                                   // Item1 is beads here, the other way round from the combine
                                   // page.
                                   if (answer == Item1) RequestOpen(box, TrailerRules::kPayBeads);
                                   if (answer == Item2) RequestOpen(box, TrailerRules::kPayVorava);
                               }));
}

void UI_Trailer_Shop::RequestOpen(const FurnitureBox& box, int priceType) {
    Request(NWMgr::senderM->OpenFurnitureBox(priceType, box.uuid()))
        .Then([self = Ref(this), box](const OneMessage& reply) {
            const auto& opened = reply.openfurniturebox();
            // A reply with a piece that isn't in the tables is ignored whole, so neither the stock
            // nor the list of boxes changes.
            if (!DataMgr::GetFurnitureData(opened.furnitureinfo().id())) return;
            UserInfo::AddFurniture(opened.furnitureinfo());
            UserInfo::AddItem(opened.useitem());
            RemoveBox(box.uuid());
            if (!self) return;
            // The box has already left the data, but the grid is redrawn only when the show ends.
            // The page may go while the show runs, so it is checked again then.
            UIMgr::Instance->furnitureBoxOpen->OpenFurnitureBox(box.id(), opened.furnitureinfo().id(), [self] {
                if (self) self->ShowBoxes();
            });
        });
}

void UI_Trailer_Shop::DeleteBox() {
    SystemUI::Confirm(Format(DataMgr::GetString("delete_box_msg"), static_cast<int>(removeBoxIds.size())),
                      WhileAlive(this, [this] { RequestDelete(); }));
}

void UI_Trailer_Shop::RequestDelete() {
    Request(NWMgr::senderM->FurnitureBoxRemove({removeBoxIds.begin(), removeBoxIds.end()}))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // Removes just the boxes that the server names in its reply, while the marks are
            // cleared altogether.
            for (const std::string& uuid : reply.furnitureboxremove().uuid()) RemoveBox(uuid);
            if (!self) return;
            self->removeBoxIds.clear();
            self->ShowBoxes();
        });
}

void UI_Trailer_Shop::OfferAd() {
    if (UserInfo::adViewFurnitureBox >= Define::FurnitureBox_AdViewMaxCount) {
        return SystemUI::ShowToast(DataMgr::GetString("_info_ad_overview"));
    }
    // Plays that would find the counter full and no room for its box would be lost: the ad waits for room.
    const bool hasRoom = std::ssize(UserInfo::userFurnitureBoxDatas) < kMaxBoxCount;
    // Without room, the ad's plays may fill the counter but not pass it. If 10 are needed and the
    // ad gives 3, a player with 7 may watch and one with 8 is told that the boxes are full.
    if (!hasRoom && UserInfo::GetItemCnt(ItemID::FurnitureBoxCount) + Define::FurnitureBox_AdViewReward >
                        Define::FurnitureBox_Need_ClearCount) {
        return SystemUI::ShowToast(DataMgr::GetString("_furniture_box_full"));
    }
    // Wrapped on its own, as it runs after the ad, long after the confirmation. The confirmation's
    // callback holds only this claim and not the page.
    const Action claim = WhileAlive(this, [this] { ClaimAdPlays(); });
    SystemUI::Confirm(Format(DataMgr::GetString("ad_msg_furniture_box"), UserInfo::adViewFurnitureBox,
                             Define::FurnitureBox_AdViewMaxCount),
                      [claim] { AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_FURNITURE, claim); });
}

void UI_Trailer_Shop::ClaimAdPlays() {
    Request(NWMgr::senderM->AdViewReward(ItemID::FurnitureBoxCount))
        .QuietWhenRefused()
        .Then([self = Ref(this)](const OneMessage& reply) {
            const auto& reward = reply.adviewreward();
            UserInfo::AddItem(reward.itemcontent());
            // A box comes only with some replies, so it is added only if present.
            if (reward.has_furniturebox()) UserInfo::AddFurnitureBox(reward.furniturebox());
            // Counted here as well, so that the limit in OfferAd holds for the next ad without
            // fetching the number again.
            ++UserInfo::adViewFurnitureBox;
            if (self) self->SetContent();
        });
}

void UI_Trailer_Shop::OfferCaravan() {
    if (CaravansLeft() <= 0) return SystemUI::ShowToast(DataMgr::GetString("_max_caravan_message"));
    Pop_Trailer_AddCaravan::Create(WhileAlive(this, [this](Pop_Trailer_AddCaravan* popup) {
        // The purchase comes later than the popup's creation, so it gets a check of its own that
        // the page still exists.
        if (popup) popup->buyCaravan = WhileAlive(this, [this](int colorIndex) { BuyCaravan(colorIndex); });
    }));
}

void UI_Trailer_Shop::BuyCaravan(int colorIndex) {
    Request(NWMgr::senderM->CampingCarBuy(colorIndex)).Then([self = Ref(this)](const OneMessage& reply) {
        const auto& bought = reply.campingcarbuy();
        UserInfo::AddItem(bought.useitem());
        // A running page passes the new caravan to its buyCaravan. Otherwise it goes straight into
        // the trailer data, and the return keeps the two from both happening.
        if (self && self->Running()) return self->buyCaravan(bought.caridx(), bought.coloridx());
        UserInfo::userTrailerSystemData.AddTrailer(bought.caridx(), bought.coloridx());
    });
}
