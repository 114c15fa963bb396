/*
 * Rebuilds the whole sum from the given abilities on each call. Clear() restores the neutral
 * values first, so nothing carries over from an earlier set.
 */
#include "data/BuffEffect.h"

#include "data/ItemID.h"

void BuffEffect::UpdateAbilityBuff(std::span<const AbilityData* const> abilitys) {
    constexpr float kPercent = 0.01f;
    Clear();
    for (const AbilityData* ability : abilitys) {
        // Percent becomes a fraction: two BonusScore abilities of 20 raise StageAddScore from 1 to
        // 1.4, adding rather than compounding.
        const float fraction = ability->bonusModification * kPercent;
        switch (ability->abilityType) {
            case AbilityType::BonusItem: StageItemBonus += ability->bonusPercent * kPercent; break;
            case AbilityType::BonusScore: StageAddScore += fraction; break;
            case AbilityType::WoolSpeed:
                if (ability->itemId == ItemID::RedFuzzet) RedWoolAddSpeed += fraction;
                if (ability->itemId == ItemID::YelFuzzet) YellowWoolAddSpeed += fraction;
                break;
            // Time is in seconds, so the raw value is added, not the fraction.
            case AbilityType::StageTime: StageAddTime += ability->bonusModification; break;
            case AbilityType::ComboTime: ComboAddTime += fraction; break;
            // Subtracted because a smaller factor drains the gauge more slowly: 10 gives 0.9.
            case AbilityType::ComboSlow: ComboGaugeSlow -= fraction; break;
            case AbilityType::ComboBonus: ComboAddScore += fraction; break;
            case AbilityType::CreateItem:
            case AbilityType::CreateBox: break;
        }
    }
}
