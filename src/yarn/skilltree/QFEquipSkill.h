// The slot of one equipped collection in the skill tree, with its charging gauge.
#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"

class QFEquipSkill : public Component {
public:
    // Lies outside the real times, so that 0 ms left still counts as charging and shows a time
    // instead of the dash.
    static constexpr int64_t kNotCharging = -1;

    // Set it before Equip, which reads it to decide whether to reset the slot. At 0 or less the
    // skill doesn't charge.
    int64_t chargingTime = 0;  // in milliseconds
    std::optional<CollectionInfo> skill;

    void Equip(std::optional<CollectionInfo> collection);
    // The button itself holds this state; there is no separate flag to keep in step.
    bool ReceiveAble() const { return button->Interactable(); }
    void SetReceiveEnable(bool on) const;
    void SetTextTime(int64_t remainingMs) const;
    void SetTime() const;
    // The time label pulses between these two.
    void Timer() const { amtTime->SetEnabled(true); }
    void StopTime() const { amtTime->SetEnabled(false); }

private:
    // Shows whatever `skill` holds by then, or the empty slot's text.
    void OnStart() override { Equip(skill); }

    Child<Image> imgIcon{this, "imgIcon"};
    Child<Label> txtDescription{this, "txtDescription"};
    Child<Image> imgGauge{this, "imgGauge"};
    Child<Label> txtTime{this, "txtTime"};
    Child<Animator> amtTime{this, "amtTime"};
    Child<Button> button{this, "."};
    Child<Particles> receivingSkillBuff{this, "receivingSkillBuff"};
};
