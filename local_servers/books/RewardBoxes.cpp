/*
 * Splits a box id into a recipe and a factor, draws the random parts with the realm's dice and
 * adds everything to the caller's map, so several boxes can be summed in one.
 */
#include "local_servers/books/RewardBoxes.h"

#include <array>

namespace servers {
namespace {

constexpr int kDoubledBoxOffset = 10;
constexpr int kVoravaStep = 50;
constexpr float kBigPotionPercent = 20;

struct BoxRecipe {
    int leastVorava;
    int mostVorava;
    int beads;
    int stageItems;
    int potions;
    int tickets;
};
constexpr std::array<BoxRecipe, 4> kRecipes{{
    {100, 300, 0, 1, 1, 0},
    {300, 600, 3, 2, 2, 0},
    {800, 1500, 8, 3, 3, 1},
    {2000, 3000, 20, 5, 5, 3},
}};

}  // namespace

void DrawRewardBox(Realm& realm, int boxId, std::map<int, int>& contents) {
    const int offset = boxId - ItemID::BoxBronz;
    // Offset 12 takes recipe 2 and doubles it. Offsets 4 to 9 have no recipe, and at() throws for
    // them.
    const BoxRecipe& recipe = kRecipes.at(static_cast<size_t>(offset % kDoubledBoxOffset));
    const auto add = [&, factor = offset < kDoubledBoxOffset ? 1 : 2](int id, int count) {
        if (count > 0) contents[id] += count * factor;
    };

    // Rounded down to a step before the factor applies: a draw of 287 gives 250, or 500 from a
    // doubled box.
    add(ItemID::Vorava, realm.dice.Between(recipe.leastVorava, recipe.mostVorava) / kVoravaStep * kVoravaStep);
    add(ItemID::Beads, recipe.beads);
    // A single draw, so all stage items of a box are of one kind; the potions below work the same
    // way.
    add(realm.dice.Between(ItemID::InItem_1_MapHack, ItemID::InItem_4_Combo), recipe.stageItems);
    add(DrawPotion(realm), recipe.potions);
    add(ItemID::YarnPick, recipe.tickets);
}

int DrawPotion(Realm& realm) {
    const auto& byKind = realm.tables.potionDatas;
    if (byKind.empty()) return ItemID::Fudge;
    const auto& potions = realm.dice.Pick(byKind).second;
    if (potions.empty()) return ItemID::Fudge;
    // The lucky draw picks from the whole list, the first potion included, so bigger ones come
    // less often than the percentage says.
    return (realm.dice.Chance(kBigPotionPercent) ? realm.dice.Pick(potions) : potions.front()).id;
}

}  // namespace servers
