// The collection page: the slots of the equipped collections, and below them the list of all collections.
#pragma once

#include <optional>

#include "engine/animation/Particles.h"
#include "ui/AddContent.h"
#include "ui/lists/DynamicScrollView.h"
#include "yarn/collections/CollectionSlot.h"

class Pop_AbilityDetail;
class Pop_YarnInfo;

class AC_YarnCollection : public AddContent {
public:
    void OnButtonBack() override { Close(); }
    void OnButtonInfo() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    static void CollectionSort();
    static std::optional<int> FindEmptySlot();
    Action ListRefresher();
    void RefreshCollectionSlot() const;
    void RefreshCollectionScroll() const { dScrollView->UpdateData(true); }

    void EquipCollection(int collectionId);
    void EquipCollection(int collectionId, int slotIndex);
    void OnEquipped(int slotIndex) const;
    // While it is on, the player picks the slot whose collection gives way.
    void SlotSelecteMode(bool on) const;
    void CollectionSlotEquip(int slotIndex);
    void CollectionAbilityGet(int slotIndex);

    Children<CollectionSlot> collectionSlots{this, "collectionSlot"};
    Child<DynamicScrollView> dScrollView{this, "dScrollView"};
    Child<Particles> slotEquipPs{this, "slotEquipPs"};
    Child<Button> equipCnacelBtn{this, "equipCnacelBtn"};
    Child<Node> selectHint{this, "selectHint"};

    Ref<Pop_YarnInfo> yarnInfo;
    Ref<Pop_AbilityDetail> abilityDetail;
    int selectedCollectionId = 0;
    Subscription tick;
};
