/*
 * Shows one equipped collection with the progress of what it makes, and turns a tap into an
 * action. SetSlot decides what is shown; RefreshGauge works out the progress from server time and
 * sets abilityComplete, which OnClickEvent goes by.
 */
#include "yarn/collections/CollectionSlot.h"

#include "data/DataMgr.h"
#include "data/YarnGrowth.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(CollectionSlot);

void CollectionSlot::OnLoad() {
    collectionBtn->onClick.Add(this, [this] { OnClickEvent(); });
}

void CollectionSlot::SetSlot(std::shared_ptr<const UserCollectionData> collection) {
    collectionData = std::move(collection);
    const int id = collectionData ? collectionData->ID() : YarnDisplay::kNoCollection;
    collectionIcon->SetSprite(IconMgr::GetCollectionIcon(id));
    collectionName->SetText(collectionData ? YarnDisplay::CollectionName(id)
                                           : DataMgr::GetString("_common_equip_need"));
    // This comes last because a finished gauge replaces the name just set with the done text.
    RefreshGauge();
}

void CollectionSlot::SetSelectMode(bool on) {
    selectMode = on;
    selectPs->SetActive(on);
}

void CollectionSlot::RefreshGauge() {
    const AbilityData* ability = collectionData ? collectionData->GetAbility() : nullptr;
    const bool makes = YarnGrowth::MakesItems(ability);
    abilityComplete = makes && TimeLeftMs() <= 0;
    abilityTrough->SetActive(makes);
    // With a timeMs of 60000 and 15000 left, 1 - 0.25 fills the gauge to 0.75; once overdue, the
    // value passes 1 and is capped.
    abilityGauge->fillAmount =
        makes ? std::min(1.f, 1 - static_cast<float>(TimeLeftMs()) / static_cast<float>(ability->timeMs)) : 0;
    gaugeFullPs->SetActive(abilityComplete);
    if (abilityComplete) collectionName->SetText(DataMgr::GetString("_done_ability_item"));
}

// Dereferences collectionData, so the slot must not be empty. Zero or less means that the time is
// up.
int64_t CollectionSlot::TimeLeftMs() const {
    return UserInfo::collectionInfos.at(slotIndex).installtime() + collectionData->GetAbility()->timeMs -
           UserInfo::nowServerMs();
}

void CollectionSlot::OnClickEvent() const {
    // Select mode is checked first, so even an empty or a finished slot can be picked.
    if (selectMode) return Call(selectEquipEvent, slotIndex);
    if (!collectionData) return;
    if (abilityComplete) return Call(abilityGetEvent, slotIndex);

    std::string tooltip = DataMgr::GetAbilityDetail(collectionData->GetAbility());
    if (const int64_t left = TimeLeftMs(); left > 0) {
        tooltip += "\n" + DataMgr::GetMilliSecondToTimeString(static_cast<double>(left));
    }
    SystemUI::ShowTooltip(tooltip);
}
