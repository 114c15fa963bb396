// One collection of the skill tree. Open, it also shows the yarns that it needs and its two buttons.
#pragma once

#include <vector>

#include "yarn/cells/YarnItemUI.h"
#include "yarn/collections/CollectionCard.h"

class QFSkillGroup : public CollectionCard {
public:
    using IndexCallback = std::function<void(int collectionIndex)>;

    static constexpr int kYarnsPerRow = 5;

    int collectionIndex = 0;
    Action endAnimate;

    void SetGroup(const CollectionData& collection, IndexCallback onTap, IndexCallback onEquip, IndexCallback onDetail);
    // Shows the needed yarns, in copies of the template.
    void ButtonSetting(const YarnItemUI& yarnItem, const std::vector<int>& yarnIds,
                       const YarnItemUI::YarnCallback& onYarn);
    void DestroyButtons();
    // Hands its yarn cells over, and closes.
    void ThrowButton(std::vector<Ref<YarnItemUI>>& cells);
    void GroupOpen(bool open) const;

    // Answers whether it moves there from the former place. A former height of 0 stands for no place.
    bool SetPos(float pos, float height, float prevPos, float prevHeight);

private:
    void OnLoad() override;
    Routine ChangeHeightAnimate(float pos, float height, float prevPos, float prevHeight);
    void SetAnimate(float posY, float height, float alpha) const;

    Child<Image> groupBase{this, "."};
    Child<Button> button{this, "button"};
    Child<Node> pictureGroup{this, "pictureGroup"};
    Child<Button> btnEquip{this, "btnEquip"};
    Child<Button> btnDetail{this, "btnDetail"};
    IndexCallback btnCallBack;
    IndexCallback UseEquip;
    IndexCallback detailCollection;
    std::vector<Ref<YarnItemUI>> yarnItems;
    Subscription heightAnimation;
};
