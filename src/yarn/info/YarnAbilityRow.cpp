/*
 * Switches a row between an empty slot, a plain value, and a pair of values for a level preview.
 */
#include "yarn/info/YarnAbilityRow.h"

#include "data/TKUtility.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(YarnAbilityRow);

void YarnAbilityRow::Show(const AbilityData* ability, const AbilityData* next) const {
    emptySlot->SetActive(!ability);
    abilityRoot->SetActive(ability != nullptr);
    if (!ability) return;

    abilityIcon->SetSprite(IconMgr::GetAbilityIcon(*ability));
    abilityDesc->SetText(TKUtility::GetAbilityDesc(*ability));
    // The plain value and the pair exclude each other, so the present value goes to whichever
    // label is visible.
    abilityValue->SetActive(!next);
    abilityLevelUpRoot->SetActive(next != nullptr);
    (next ? abilityPrevValue : abilityValue)->SetText(TKUtility::GetAbilityValue(*ability));
    if (next) abilityNextValue->SetText(TKUtility::GetAbilityValue(*next));
}
