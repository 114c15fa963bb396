// One of the slots in which collections are equipped, with the gauge of what its collection makes.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class UserCollectionData;

class CollectionSlot : public Component {
public:
    Child<Image> collectionIcon{this, "collectionIcon"};
    int slotIndex = 0;  // into UserInfo::collectionInfos
    std::function<void(int slotIndex)> selectEquipEvent;
    std::function<void(int slotIndex)> abilityGetEvent;

    // Null empties the slot.
    void SetSlot(std::shared_ptr<const UserCollectionData> collection);
    void SetSelectMode(bool on);
    void RefreshGauge();

private:
    void OnLoad() override;
    void OnClickEvent() const;
    int64_t TimeLeftMs() const;

    Child<Node> abilityTrough{this, "abilityTrough"};  // shown only where the slot makes something
    Child<Image> abilityGauge{this, "abilityGauge"};
    Child<Label> collectionName{this, "collectionName"};
    Child<Button> collectionBtn{this, "."};
    Child<Node> gaugeFullPs{this, "gaugeFullPs"};
    Child<Node> selectPs{this, "selectPs"};
    bool selectMode = false;
    bool abilityComplete = false;
    std::shared_ptr<const UserCollectionData> collectionData;
};
