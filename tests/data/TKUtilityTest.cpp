/*
 * Checks chapter prices, the text for durations and ability values, and the fitting of images into
 * a box.
 */
#include "data/TKUtility.h"
#include "engine/widgets/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using TKUtilityTest = EngineTest;

TEST_F(TKUtilityTest, ChapterPricesRiseInSteps) {
    // The pairs sit around the steps: chapters 2 and 9 share a price, and 10 begins the next.
    for (const auto& [chapter, beads] : {std::pair(1, 0), {2, 30}, {9, 30}, {10, 50}, {24, 70}, {48, 70}, {49, 100}}) {
        EXPECT_EQ(TKUtility::GetChapterOpenItem(chapter), (TKUtility::ChapterPrice{beads * 100, beads})) << chapter;
    }
}

TEST_F(TKUtilityTest, WritesDurationsAndPercentages) {
    // 3700 seconds are 1 h 1 min 40 s; the text keeps minutes and seconds and drops the hour.
    EXPECT_EQ(TKUtility::GetMsToTimeString(3'700'000), "01:40");
    // Both percentages are set to different values, so reading the wrong one for the type shows.
    AbilityData ability{.abilityType = AbilityType::BonusItem, .bonusPercent = 1.5f, .bonusModification = 20};
    EXPECT_EQ(TKUtility::GetAbilityValue(ability), "1.5%");
    ability.abilityType = AbilityType::ComboTime;
    EXPECT_EQ(TKUtility::GetAbilityValue(ability), "20%");
}

TEST_F(TKUtilityTest, ShrinksOnlyImagesThatOverflowTheirBox) {
    Image* image = Scenes::Active().AddChild("image")->Add<Image>();
    // 300 by 150 shrinks to 100 by 50 and keeps its proportions; 50 by 40 already fits and is not
    // enlarged.
    for (const auto& [native, fitted] : {std::pair(Vec2i(300, 150), Vec2(100, 50)), {{50, 40}, {50, 40}}}) {
        image->SetSprite(Sprite(Texture::Create(Bitmap(native.x, native.y))));
        TKUtility::ClampImageSize(image, Vec2(100));
        EXPECT_EQ(image->node->Size(), fitted);
    }
}

}  // namespace
