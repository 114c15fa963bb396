// One collection in the list of the collection page, with the yarns that it needs.
#pragma once

#include "yarn/cells/YarnItemUI.h"
#include "yarn/collections/CollectionCard.h"

class CollectionGroup : public CollectionCard {
public:
    // It grows with a second row of yarns.
    static float HeightOf(const CollectionData& collection);

    void Setup(const CollectionData& collection);
    void SetEquipFunc(std::function<void(int collectionId)> action) { equipAction = std::move(action); }
    void SetYarnInfoFunc(const YarnItemUI::YarnCallback& action) const;

private:
    void OnLoad() override;

    Child<Node> collectionBase{this, "collectionBase"};
    Child<Image> titleBar{this, "titleBar"};
    Children<YarnItemUI> yarnItems{this, "yarnItem"};
    Child<Button> descBtn{this, "descBtn"};
    Child<Button> equipBtn{this, "equipBtn"};
    int collectionId = 0;
    std::function<void(int)> equipAction;
};
