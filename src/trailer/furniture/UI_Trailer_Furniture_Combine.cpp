/*
 * Lets the player put spare pieces into slots and sends them to the server to be combined. A tap
 * in the list goes through AddTargetSlot into the slot that slotState points to, and each change
 * of a slot ends in SlotStateUpdate, which derives the rest of the page from the slots. The
 * combine button leads through the price popup, and for some players an ad offer, to
 * FurnitureCombine. Slots hold kinds of furniture, and the uuids of single pieces are chosen only
 * when the request is built. The stock changes only when the reply comes.
 */
#include "trailer/furniture/UI_Trailer_Furniture_Combine.h"

#include "data/trailer/TrailerRules.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/furniture/FurnitureDisplay.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(UI_Trailer_Furniture_Combine);

namespace {

using Cell = UI_Node_Combine_Furniture;

// In the order of the dropdown's options in OnCreate, because SetContent compares the dropdown's
// value with these.
enum SortOption { kByCount, kHighRateFirst, kLowRateFirst };

int FreeCount(const FurnitureData& piece) {
    const auto stock = UserInfo::TryGetUserFurnitureData(piece.id);
    return stock ? stock->CurrentCount() : 0;
}

}  // namespace

void UI_Trailer_Furniture_Combine::OnCreate() {
    for (Cell* cell : Cell::AllOf(*scrollView)) {
        cell->onClick = [this](Cell& tapped) { AddTargetSlot(*filterDatas[tapped.Index()]); };
        cell->onReload = [this](Cell& shown) {
            const FurnitureData& piece = *filterDatas[shown.Index()];
            const auto stock = UserInfo::TryGetUserFurnitureData(piece.id);
            // SlotStateUpdate reloads the cells without rebuilding filterDatas, so the stock is
            // looked up anew. A kind that has none leaves its cell as it was.
            if (stock) shown.SetContent(*stock, GetSelectCount(piece));
        };
        cell->checkCompare = [this](int index) { return index < std::ssize(filterDatas); };
    }
    WireSlots();
    combineBtn->onClick.Add(this, &UI_Trailer_Furniture_Combine::TryFurnitureCombine);
    resultView->onStockChanged.Add(this, &UI_Trailer_Furniture_Combine::SetContent);

    sortDropdown->SetOptions(std::vector{DataMgr::GetString("_sort_furniture_count"),
                                         DataMgr::GetString("_sort_rate_asce"), DataMgr::GetString("_sort_rate_desc")});
    sortDropdown->SetValue(kByCount);
    sortDropdown->onValueChanged.Add(this, [this] { SetContent(); });
}

void UI_Trailer_Furniture_Combine::WireSlots() {
    kindsSlotBtn->onClick.Add(this, [this] { SetSlotState(SlotState::KindsSlot); });
    typeSlotBtn->onClick.Add(this, [this] { SetSlotState(SlotState::TypeSlot); });
    cancelPlusSlotBtn->onClick.Add(this, [this] { SetSlotState(SlotState::BaseSlot); });
    for (UI_Node_Combine_Slot* slot : AllSlots()) {
        slot->onClickBtn->onClick.Add(this, [this, slot] {
            // Tapping a filled slot empties it. If it was a base slot, SlotStateUpdate empties the
            // two extra slots as well.
            slot->ClearNode();
            SlotStateUpdate();
        });
    }
}

void UI_Trailer_Furniture_Combine::OnEnable() {
    SetContent();
    // Comes after SetContent, which still counts the pieces left in the slots. The reload at the
    // end of SlotStateUpdate then redraws the counts without them.
    ClearAllSlot();
}

void UI_Trailer_Furniture_Combine::OnDisable() {
    if (resultView) resultView->SetActive(false);
}

void UI_Trailer_Furniture_Combine::SetContent() {
    filterDatas.clear();
    for (const auto& stock : UserInfo::GetUserFurnitureDatas()) {
        // Keeps the last piece of a kind out of the list: a total of 1 is left out, while a total
        // of 2 with 1 free is listed.
        if (stock->TotalCount() > 1 && stock->CurrentCount() > 0) filterDatas.push_back(&stock->Data());
    }
    FurnitureDisplay::Sort(filterDatas, [option = sortDropdown->Value()](const FurnitureData& piece) {
        // Most free pieces first. The rate options share one key and differ in its sign, because
        // Sort always puts the greater key first.
        if (option == kByCount) return FreeCount(piece);
        return option == kHighRateFirst ? FurnitureDisplay::Rate(piece) : -FurnitureDisplay::Rate(piece);
    });
    noSpares->SetActive(filterDatas.empty());
    Cell::Show(*scrollView, filterDatas.size());
    scrollView->ScrollTo(0);
}

std::vector<UI_Node_Combine_Slot*> UI_Trailer_Furniture_Combine::AllSlots() const {
    return {&*baseSlots[0], &*baseSlots[1], &*baseSlots[2], kindsSlot.Get(), typeSlot.Get()};
}

bool UI_Trailer_Furniture_Combine::IsBaseFull() const {
    return baseSlots[0]->Piece() && baseSlots[1]->Piece() && baseSlots[2]->Piece();
}

// Compares addresses, not ids, so the piece must be the very record that the slots point to. A
// copy of it would count as 0.
int UI_Trailer_Furniture_Combine::GetSelectCount(const FurnitureData& piece) const {
    return static_cast<int>(std::ranges::count(AllSlots(), &piece, &UI_Node_Combine_Slot::Piece));
}

void UI_Trailer_Furniture_Combine::SetSlotState(SlotState state) {
    slotState = state;
    blindObj->SetActive(state != SlotState::BaseSlot);
    blindText->SetKey(state == SlotState::KindsSlot ? "_furniture_combine_pick_kind" : "_furniture_combine_pick_type");
}

// The extra slots are chosen by the state alone, and a base pick takes the first empty slot. Null
// when all three are full, and AddTargetSlot then drops the pick.
UI_Node_Combine_Slot* UI_Trailer_Furniture_Combine::TargetSlot() const {
    if (slotState == SlotState::KindsSlot) return kindsSlot.Get();
    if (slotState == SlotState::TypeSlot) return typeSlot.Get();
    for (const auto& slot : baseSlots) {
        if (!slot->Piece()) return &*slot;
    }
    return nullptr;
}

void UI_Trailer_Furniture_Combine::AddTargetSlot(const FurnitureData& piece) {
    const auto stock = UserInfo::TryGetUserFurnitureData(piece.id);
    const int selected = GetSelectCount(piece);
    // A pick needs a free piece beyond those in the slots, and one piece of the kind must remain
    // after it. With 3 owned and all free, two can be picked: the third fails as 3 <= 2 + 1. With
    // 3 owned but 1 free, the second fails as 1 <= 1.
    if (!stock || stock->CurrentCount() <= selected || stock->TotalCount() <= selected + 1) {
        SystemUI::ShowPopup(DataMgr::GetString("_furniture_combine_failure_msg"));
        return;
    }
    if (UI_Node_Combine_Slot* slot = TargetSlot()) slot->SetSlot(piece);
    SlotStateUpdate();
}

void UI_Trailer_Furniture_Combine::ClearAllSlot() {
    for (const auto& slot : baseSlots) slot->ClearNode();
    SlotStateUpdate();
}

// Has to run after any slot is filled or emptied, as the buttons, effects, chances and list counts
// all follow from the slots.
void UI_Trailer_Furniture_Combine::SlotStateUpdate() {
    const bool isBaseFull = IsBaseFull();
    if (!isBaseFull) {
        // The extra slots count only on top of a full base, so they are emptied before their
        // buttons and effect are worked out below.
        kindsSlot->ClearNode();
        typeSlot->ClearNode();
    }
    // Each pick ends the choice of an extra slot, so the next one goes to the base again.
    SetSlotState(SlotState::BaseSlot);
    kindsSlotBtn->SetActive(!kindsSlot->Piece());
    typeSlotBtn->SetActive(!typeSlot->Piece());
    blindPlusSlotObj->SetActive(!isBaseFull);
    baseSlotEffect->SetActive(isBaseFull);
    plusSlotEffect->SetActive(kindsSlot->Piece() && typeSlot->Piece());
    ShowChances();
    scrollView->Reload();
}

void UI_Trailer_Furniture_Combine::ShowChances() {
    // Starts at 0 percent, which hides both icons while the base isn't full. The rates can be read
    // only with a full base, since an empty slot's piece is null.
    std::array<TrailerRules::Chance, 2> chances{};
    if (IsBaseFull()) {
        const auto rateIn = [this](int slot) { return FurnitureDisplay::Rate(*baseSlots[slot]->Piece()); };
        chances = TrailerRules::CombineChances({rateIn(0), rateIn(1), rateIn(2)});
    }
    for (int index = 0; index < std::ssize(chances); ++index) {
        const auto [rate, percent] = chances[index];
        previewIcon[index]->SetActive(percent > 0);
        if (percent == 0) continue;
        previewIcon[index]->SetSprite(fmt::format("trailer/rate_{}", rate));
        previewText[index]->SetText(fmt::format("{}%", percent));
    }
}

void UI_Trailer_Furniture_Combine::TryFurnitureCombine() {
    if (!IsBaseFull()) return SystemUI::ShowToast(DataMgr::GetString("_combine_info_empty"));

    const auto pay = [this](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
        // Beads combine at once and are sent as if the ad had been seen, and so is Vorava for an
        // owner of the season pass. Vorava without the pass goes to the ad offer, and any other
        // answer ends here.
        if (answer == SystemPopup::ConsumeAnswer::Item2) return FurnitureCombine(true, TrailerRules::kPayBeads);
        if (answer != SystemPopup::ConsumeAnswer::Item1) return;
        if (UserInfo::seasonInfo().ownedpass()) return FurnitureCombine(true, TrailerRules::kPayVorava);
        OfferAd();
    };
    SystemUI::ShowConsumePopup({.consumeType = SystemPopup::ConsumeType::ItemItem,
                                .title = DataMgr::GetString("_common_alarm"),
                                .mainContent = DataMgr::GetString("_furniture_combine_msg"),
                                .item1Id = ItemID::Vorava,
                                .item1Count = Define::Furniture_Combine_Vorava,
                                .item2Id = ItemID::Beads,
                                .item2Count = Define::Furniture_Combine_Beads},
                               WhileAlive(this, pay));
}

void UI_Trailer_Furniture_Combine::OfferAd() {
    const auto answered = [this](SystemUI::Answer answer) {
        // Cancel is the button that goes on without the ad, so it still combines, with isViewAd
        // false. Only an answer that is neither button leaves without a request.
        if (answer == SystemUI::Answer::Cancel) return FurnitureCombine(false, TrailerRules::kPayVorava);
        if (answer != SystemUI::Answer::Ok) return;
        AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_FURNITURE,
                            WhileAlive(this, [this] { FurnitureCombine(true, TrailerRules::kPayVorava); }));
    };
    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel,
                         .content = DataMgr::GetString("_furniture_combine_ad_msg"),
                         .strBtnOk = DataMgr::GetString("_view"),
                         .strBtnCancel = DataMgr::GetString("_progress")},
                        WhileAlive(this, answered));
}

void UI_Trailer_Furniture_Combine::FurnitureCombine(bool isViewAd, int type) {
    // Checked again, because the popups and the ad answer later and the slots may have been
    // emptied since, as OnEnable does.
    if (!IsBaseFull()) return;
    // The pieces stay in the stock until the server has taken them, so a refusal leaves nothing to undo.
    std::map<int, size_t> taken;
    // Gives each slot its own piece by counting how many of its kind are already taken: three
    // slots with id 7 get waituuids 0, 1 and 2. The kind must still be in stock with enough
    // waiting pieces, or the lookup fails. An empty slot gives an empty string.
    const auto uuidIn = [&taken](const UI_Node_Combine_Slot& slot) {
        if (!slot.Piece()) return std::string();
        return UserInfo::TryGetUserFurnitureData(slot.Piece()->id)->waituuids.at(taken[slot.Piece()->id]++);
    };
    std::vector<std::string> baseuuids;
    for (const auto& slot : baseSlots) baseuuids.push_back(uuidIn(*slot));

    // The two extra uuids may be worked out in either order. The shared count still keeps them
    // apart when both slots hold the same kind.
    Request(NWMgr::senderM->FurnitureCombine(isViewAd, type, baseuuids, uuidIn(*kindsSlot), uuidIn(*typeSlot)))
        .Then([self = Ref(this)](const OneMessage& reply) {
            const auto& combine = reply.furniturecombine();
            // The stock is brought up to date before the page is checked, so the result is kept
            // even if the page has gone in the meantime.
            UserInfo::AddItem(combine.useitem());
            for (const std::string& uuid : combine.baseuuidlist()) CombineResultView::Consume(uuid);
            CombineResultView::Consume(combine.addkinduuid());
            CombineResultView::Consume(combine.addtypeuuid());
            UserInfo::AddFurniture(combine.furniture());
            if (!self || !self->Running()) return;
            // The slots still point to the kinds just used, so they are emptied before the result
            // is shown.
            self->ClearAllSlot();
            self->resultView->Show(combine.furniture());
        });
}
