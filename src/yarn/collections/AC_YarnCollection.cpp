/*
 * Runs the page on which collections are equipped and their produce is collected. A tap in the
 * scroll list names a collection: it goes into the first empty slot or, when none is empty, waits
 * in selectedCollectionId until a slot is tapped. Server replies change UserInfo first, and the
 * slots and the list are then redrawn from it. OnEnable hooks the page to two popups and a timer,
 * and OnDisable undoes both.
 */
#include "yarn/collections/AC_YarnCollection.h"

#include "data/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/TimerManager.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"
#include "yarn/YarnRequests.h"
#include "yarn/collections/CollectionGroup.h"
#include "yarn/collections/Pop_AbilityDetail.h"
#include "yarn/info/Pop_YarnInfo.h"

REGISTER_COMPONENT(AC_YarnCollection);

namespace {
constexpr float kSpacing = 22;
}

void AC_YarnCollection::OnCreate() {
    yarnInfo = UIMgr::Instance->yarnInfo.Get();
    abilityDetail = UIMgr::Instance->abilityDetail.Get();
    equipCnacelBtn->onClick.Add(this, [this] { SlotSelecteMode(false); });
    // A slot passes its index back in both events and finds its entry in UserInfo::collectionInfos
    // by it.
    for (int i = 0; i < collectionSlots.size(); ++i) {
        collectionSlots[i]->slotIndex = i;
        collectionSlots[i]->selectEquipEvent = [this](int slot) { CollectionSlotEquip(slot); };
        collectionSlots[i]->abilityGetEvent = [this](int slot) { CollectionAbilityGet(slot); };
    }
}

void AC_YarnCollection::OnEnable() {
    yarnInfo->applyExpCallback = abilityDetail->upgradeCallback = ListRefresher();
    const auto updateGauges = [this] {
        for (CollectionSlot* slot : collectionSlots) slot->RefreshGauge();
    };
    // The gauges depend on server time, so they have to be redrawn to move; the timer does it
    // until OnDisable cancels it.
    tick = TimerManager::Instance().AddTimerEvent(E_TimeInterval::SECOND, updateGauges, this);
    RefreshCollectionSlot();
}

void AC_YarnCollection::OnDisable() {
    if (yarnInfo) yarnInfo->applyExpCallback = nullptr;
    if (abilityDetail) abilityDetail->upgradeCallback = nullptr;
    tick.Cancel();
}

void AC_YarnCollection::OnStart() {
    CollectionSort();
    // The handlers receive ids at the tap, so an entry can be set up for another index without new
    // handlers.
    dScrollView->SetInitFunc([this](Node* entry) {
        auto* group = entry->Get<CollectionGroup>();
        group->SetEquipFunc([this](int collectionId) { EquipCollection(collectionId); });
        group->SetYarnInfoFunc([this](int yarnId) { yarnInfo->Open(yarnId, ListRefresher(), true); });
    });
    dScrollView->SetUpdateFunc([](int index, Node* entry) {
        entry->Get<CollectionGroup>()->Setup(DataMgr::collectionData.at(index));
        entry->SetActive(true);
    });
    // An entry with up to five yarns takes 282 + 22 = 304, one with more takes 392 + 22 = 414.
    dScrollView->SetItemSizeFunc([width = dScrollView->itemTemplate->Size().x](int index) {
        return Vec2(width, CollectionGroup::HeightOf(DataMgr::collectionData.at(index)) + kSpacing);
    });
    dScrollView->SetItemCountFunc([] { return static_cast<int>(DataMgr::collectionData.size()); });
    dScrollView->UpdateData(false);
}

void AC_YarnCollection::OnButtonInfo() {
    Pop_GraphicTuto::Present("Pop_Help_Collection", nullptr);
}

// Owned collections come first, as false sorts before true, and then the id decides: with 3 and 7
// owned, 1, 3, 7 becomes 3, 7, 1. This reorders the shared table that the scroll callbacks index.
void AC_YarnCollection::CollectionSort() {
    std::ranges::sort(DataMgr::collectionData, {}, [](const CollectionData& collection) {
        return std::pair(!UserInfo::ContainsCollcetion(collection.id), collection.id);
    });
}

// A loc of 0 marks an empty slot: locs of 1, 0, 3 give index 1, and no zero at all gives nullopt.
std::optional<int> AC_YarnCollection::FindEmptySlot() {
    const auto& slots = UserInfo::collectionInfos;
    const auto empty = std::ranges::find(slots, 0, &CollectionInfo::loc);
    if (empty == slots.end()) return std::nullopt;
    return static_cast<int>(empty - slots.begin());
}

Action AC_YarnCollection::ListRefresher() {
    return WhileAlive(this, [this] { RefreshCollectionScroll(); });
}

void AC_YarnCollection::RefreshCollectionSlot() const {
    for (int i = 0; i < UserInfo::kCollectionSlots; ++i) {
        collectionSlots[i]->SetSlot(UserInfo::TryGetUserCollection(UserInfo::collectionInfos[i].id()));
    }
}

void AC_YarnCollection::EquipCollection(int collectionId) {
    selectedCollectionId = collectionId;
    if (const auto slot = FindEmptySlot()) {
        EquipCollection(collectionId, *slot);
    } else {
        SlotSelecteMode(true);
    }
}

void AC_YarnCollection::EquipCollection(int collectionId, int slotIndex) {
    // Slots count from 0 here but from 1 in the request, so index 1 is sent as 2.
    Request(NWMgr::senderM->InstallSkill(collectionId, slotIndex + 1))
        .OnRefused([](const OneMessage& reply) {
            if (reply.result() == OneMessage::RESULT_MISMATCH_COLLECTION) Request::ShowError();
        })
        .Then([self = Ref(this), slotIndex](const OneMessage& reply) {
            const auto& installed = reply.installskill();
            // UserInfo takes the change even if the page is gone; only the redraw needs the page.
            UserInfo::EquipCollection(installed.installloc(), installed.id(), installed.installtime());
            if (self) self->OnEquipped(slotIndex);
        });
}

void AC_YarnCollection::OnEquipped(int slotIndex) const {
    RefreshCollectionSlot();
    RefreshCollectionScroll();
    slotEquipPs->node->SetWorldPosition(collectionSlots[slotIndex]->collectionIcon->node->WorldPosition());
    slotEquipPs->Play();
    SoundMgr::Play("equip");
}

void AC_YarnCollection::SlotSelecteMode(bool on) const {
    for (CollectionSlot* slot : collectionSlots) slot->SetSelectMode(on);
    selectHint->SetActive(on);
}

// Sends the collection held since the tap in the list, and ends the select mode without waiting
// for the reply.
void AC_YarnCollection::CollectionSlotEquip(int slotIndex) {
    EquipCollection(selectedCollectionId, slotIndex);
    SlotSelecteMode(false);
}

void AC_YarnCollection::CollectionAbilityGet(int slotIndex) {
    YarnRequests::Collect(UserInfo::collectionInfos[slotIndex].id(), [self = Ref(this), slotIndex](int64_t baseTime) {
        // The new base time restarts the gauge, and the refresh puts the collection's name back in
        // place of the done text.
        UserInfo::collectionInfos[slotIndex].set_installtime(baseTime);
        if (self) self->RefreshCollectionSlot();
    });
}
