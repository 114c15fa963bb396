/*
 * Turns total experience into a level, prices added experience, and gives potions and gifts their
 * value. ProgressOf and ExpPrice use the same list of needs for the yarn's rate, so levels and
 * charges end at the same total.
 */
#include "data/YarnGrowth.h"

#include <algorithm>
#include <numeric>

#include "data/Define.h"
#include "data/ItemID.h"

namespace {
constexpr double kPricePerExp = 3.8;
constexpr double kDiscountPerExp = -0.0004;
constexpr int kFudgeGrade = 2;
constexpr int kCandyGrade = 3;
constexpr int kIdsPerKind = 10;

const auto& NeedsOf(YarnRate rate) {
    return Define::yarnNeedExp.at(static_cast<size_t>(rate));
}
}  // namespace

YarnGrowth::Progress YarnGrowth::ProgressOf(YarnRate rate, int64_t totalExp) {
    Progress progress{.exp = totalExp};
    for (const int64_t need : NeedsOf(rate)) {
        // Experience equal to the need completes the level. With needs of 10 and 20, a total of 15
        // gives level 2, exp 5, need 20 and levels 1.25.
        if (progress.exp < need) {
            progress.need = need;
            progress.levels += static_cast<float>(static_cast<double>(progress.exp) / static_cast<double>(need));
            break;
        }
        progress.exp -= need;
        progress.levels += 1;
        ++progress.level;
    }
    // Past the last need, exp keeps the surplus and need stays 0.
    return progress;
}

int YarnGrowth::ExpPrice(YarnRate rate, int64_t totalExp, int64_t addExp) {
    // Starting from -totalExp leaves what is missing to the last level. It is negative beyond
    // that, which the max below turns into 0.
    const int64_t missing = std::accumulate(NeedsOf(rate).begin(), NeedsOf(rate).end(), -totalExp);
    const auto exp = static_cast<double>(std::max<int64_t>(0, std::min(missing, addExp)));
    // The unit price falls as the amount grows: 100 points cost 3.76 each instead of 3.8.
    return static_cast<int>((exp * kDiscountPerExp + kPricePerExp) * exp);
}

bool YarnGrowth::MakesItems(const AbilityData* ability) {
    return ability &&
           (ability->abilityType == AbilityType::CreateItem || ability->abilityType == AbilityType::CreateBox);
}

int YarnGrowth::GiftPoints(int potionId) {
    // The last digit of the id is the grade, except for the two items below.
    int grade = potionId % kIdsPerKind;
    if (potionId == ItemID::Fudge) grade = kFudgeGrade;
    if (potionId == ItemID::Candy) grade = kCandyGrade;
    return grade >= 0 && grade < std::ssize(Define::potionGiftPoint) ? Define::potionGiftPoint[grade] : 0;
}

int YarnGrowth::FavorabilityOf(int giftId) {
    if (giftId == ItemID::GiftSmall) return Define::giftFavorability;
    return giftId == ItemID::GiftBig ? Define::spGiftFavorability : 0;
}
