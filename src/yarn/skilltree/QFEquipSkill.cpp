/*
 * Shows one equipped skill with its charge. Equip fills the slot and, unless a charging skill is
 * set, puts button, time and pulse back to rest. SetTextTime and SetReceiveEnable then show the
 * progress and the finished charge.
 */
#include "yarn/skilltree/QFEquipSkill.h"

#include "data/DataMgr.h"
#include "ui/IconMgr.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(QFEquipSkill);

void QFEquipSkill::Equip(std::optional<CollectionInfo> collection) {
    skill = std::move(collection);
    if (skill) imgIcon->SetSprite(IconMgr::GetSkillIcon(skill->id()));
    txtDescription->SetText(
        DataMgr::GetString(skill ? fmt::format("_skillName_{}", skill->id()) : "_common_equipNeed"));
    // Leaves the time and button of a charging skill as they are.
    if (skill && chargingTime > 0) return;
    SetReceiveEnable(false);
    SetTextTime(kNotCharging);
    StopTime();
}

void QFEquipSkill::SetReceiveEnable(bool on) const {
    button->SetInteractable(on);
    if (!on) return receivingSkillBuff->StopAndClear();
    receivingSkillBuff->Play();
    Navigation::Current().MarkPageNew(LobbyPage::PhotoFrame, true);
}

void QFEquipSkill::SetTextTime(int64_t remainingMs) const {
    const bool isCharging = remainingMs != kNotCharging && chargingTime > 0;
    txtTime->SetText(isCharging ? DataMgr::GetMilliSecondToTimeString(static_cast<double>(remainingMs)) : "-");
    // With 2000 of 8000 ms remaining the gauge stands at 0.75; without charging it is full.
    imgGauge->fillAmount = isCharging ? 1 - static_cast<float>(remainingMs) / static_cast<float>(chargingTime) : 1;
}

void QFEquipSkill::SetTime() const {
    if (chargingTime <= 0) SetReceiveEnable(false);
}
