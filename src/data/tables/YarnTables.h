// The table records of the yarn characters, their abilities, collections and potions.
#pragma once

#include "foundation/KeyValues.h"

// Describes the yarns and what their growth draws on. YarnData and CollectionData hold ability ids
// by level, and AbilityData says what such an ability does. The numeric value of a YarnRate picks
// a row in the tables of Define, so its order must stay in step with theirs.
enum class YarnRate { VeryLow, Low, Normal, High, VeryHigh };

enum class YarnKinds {
    All,
    Fruit,
    Vegetable,
    Meal,
    Snack,
    Drink,
    Flower,
    Plant,
    Carnivore,
    Herbivore,
    Pet,
    SeaCreature,
    Dinosaur,
    Bird,
    Fish,
    Reptile,
    Insect,
    Legend,
    Costume,
    Sports,
    Special
};

// YarnGrowth::MakesItems accepts just CreateItem and CreateBox, so another type that produces over
// time has to be added there.
enum class AbilityType {
    CreateItem,
    BonusItem,
    BonusScore,
    WoolSpeed,
    StageTime,
    ComboTime,
    ComboSlow,
    ComboBonus,
    CreateBox
};

namespace PuzzleData {

struct YarnData {
    int id = 0;
    // Levels count from 1: the ability of slot 0 at level 3 is abilityID[0][2].
    RecordMatrix<int> abilityID;  // [slot][level - 1]
    YarnRate rate = YarnRate::VeryLow;
    YarnKinds kinds = YarnKinds::All;
    RECORD("PuzzleData.YarnData", id, abilityID, rate, kinds)
};

struct AbilityData {
    int id = 0;
    AbilityType abilityType = AbilityType::CreateItem;
    int itemId = 0;
    int itemCount = 0;
    int timeMs = 0;
    float bonusPercent = 0;
    float bonusModification = 0;
    RECORD("PuzzleData.AbilityData", id, abilityType, itemId, itemCount, timeMs, bonusPercent, bonusModification)
};

struct CollectionData {
    int id = 0;
    RecordArray<int> ability;  // by level - 1
    RecordArray<int> needYarns;
    RECORD("PuzzleData.CollectionData", id, ability, needYarns)
};

struct PotionData {
    int id = 0;
    YarnKinds kinds = YarnKinds::All;
    // A position in that table, not the experience itself.
    int expIndex = 0;  // into Define::expPotionExp
    RECORD("PuzzleData.PotionData", id, kinds, expIndex)
};

}  // namespace PuzzleData

using PuzzleData::AbilityData;
using PuzzleData::CollectionData;
using PuzzleData::PotionData;
using PuzzleData::YarnData;
