// The combine page: three spare yarns and a price are traded for one that the server chooses. The last copy of a yarn
// is never a spare.
#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/ListView.h"
#include "protocol/Protocol.h"
#include "ui/AddContent.h"
#include "ui/widgets/C2DropDown.h"
#include "yarn/cells/YarnCombineItemUI.h"
#include "yarn/combine/CombineStage.h"

class AC_Combine : public AddContent {
public:
    static inline Ref<AC_Combine> Instance;

    // The player's yarns, as they are listed.
    std::vector<std::shared_ptr<UserYarnData>> yarnDatas;

    int CountInSlots(int yarnId) const;
    // Puts a copy into the first free slot.
    void YarnClick(int yarnId);

private:
    enum Payment { kVorava, kBeads };

    void OnCreate() override;
    void OnStart() override;
    void ShowPrices() const;
    void ReloadData();
    void EmptySlot(YarnCombineItemUI& slot);
    void OnSlotsChanged() const;
    bool SlotsAreFull() const { return std::ssize(slotDatas) == slotNode.size(); }

    void Pay(Payment payment);
    void OfferAd();
    void CombineYarn(Payment payment, bool isViewAd);
    void OnCombined(const std::vector<int>& usedYarnIds, int newYarnId);

    Child<C2DropDown> dropdown{this, "dropdown"};
    Child<Button> btnVorava{this, "btnVorava"};
    Child<Button> btnBeads{this, "btnBeads"};
    Child<Label> txtVorava{this, "txtVorava"};
    Child<Label> txtBeads{this, "txtBeads"};
    Child<Node> imgDC{this, "imgDC"};
    Child<Label> txtBeadsDC{this, "txtBeadsDC"};
    Children<YarnCombineItemUI> slotNode{this, "slotNode"};  // inactive while its slot is empty
    Child<Node> fxSlot{this, "fxSlot"};
    Child<ListView> listView{this, "listView"};
    Child<ScrollHorizontalGroup> group{this, "group"};
    Child<CombineStage> popupResult{this, "popupResult"};

    std::vector<int> slotDatas;  // the yarn ids in the slots, in the order in which they were put in
};
