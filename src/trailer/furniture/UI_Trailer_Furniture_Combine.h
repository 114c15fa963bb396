// The page on which three spare pieces of furniture become a new one. Two more may be added, to wish for their kind
// and their type.
#pragma once

#include <vector>

#include "trailer/furniture/CombineResultView.h"
#include "trailer/furniture/UI_Node_Combine_Furniture.h"
#include "trailer/furniture/UI_Node_Combine_Slot.h"
#include "ui/widgets/C2DropDown.h"

// The slots are the source of truth: which buttons show, the chances and the counts in the list
// are worked out from them, never stored.
class UI_Trailer_Furniture_Combine : public Component {
private:
    // Where the next pick goes.
    enum class SlotState { BaseSlot, KindsSlot, TypeSlot };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void WireSlots();
    void SetContent();
    void SetSlotState(SlotState state);
    void AddTargetSlot(const FurnitureData& piece);
    // Null if the base is full and no extra slot was asked for.
    UI_Node_Combine_Slot* TargetSlot() const;
    void ClearAllSlot();
    // Call it after every change to a slot.
    void SlotStateUpdate();
    void ShowChances();
    bool IsBaseFull() const;
    std::vector<UI_Node_Combine_Slot*> AllSlots() const;
    // How many of the five slots hold this very record.
    int GetSelectCount(const FurnitureData& piece) const;

    void TryFurnitureCombine();
    void OfferAd();
    // isViewAd is also true where no ad was needed, as when paying with beads.
    void FurnitureCombine(bool isViewAd, int type);

    Child<ListView> scrollView{this, "scrollView"};
    Child<Node> noSpares{this, "noSpares"};
    Child<C2DropDown> sortDropdown{this, "sortDropdown"};
    Child<Button> kindsSlotBtn{this, "kindsSlotBtn"};
    Child<Button> typeSlotBtn{this, "typeSlotBtn"};
    Child<Button> combineBtn{this, "startCombineBtn"};
    Child<Button> cancelPlusSlotBtn{this, "cancelPlusSlotBtn"};
    Child<Node> blindObj{this, "blindObj"};
    Child<Label> blindText{this, "blindText"};
    Child<Node> blindPlusSlotObj{this, "blindPlusSlotObj"};
    Child<Node> baseSlotEffect{this, "baseSlotEffect"};
    Child<Node> plusSlotEffect{this, "plusSlotEffect"};
    // Paired by index with previewText. ShowChances uses the first two of each.
    Children<Image> previewIcon{this, "previewIcon"};
    Children<Label> previewText{this, "previewText"};
    // Needs at least three, as IsBaseFull and AllSlots read 0 to 2.
    Children<UI_Node_Combine_Slot> baseSlots{this, "baseSlot"};
    Child<UI_Node_Combine_Slot> kindsSlot{this, "kindsSlot"};
    Child<UI_Node_Combine_Slot> typeSlot{this, "typeSlot"};
    Child<CombineResultView> resultView{this, "resultView"};

    // In the order drawn. A cell's index points in here, so any change must be followed by a
    // redraw.
    std::vector<const FurnitureData*> filterDatas;
    SlotState slotState = SlotState::BaseSlot;
};
