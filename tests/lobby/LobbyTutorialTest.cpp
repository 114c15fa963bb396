#include <gtest/gtest.h>

#include "lobby/tutorial/LobbyTutorial.h"

namespace {

TEST(LobbyTutorialTest, ChoosesTheStepThatIsDue) {
    using enum TutorialType;
    using enum LocalData::StageModeValue;
    const struct {
        LocalData::StageModeValue world;
        int cleared;
        std::vector<TutorialType> finished;
        std::optional<TutorialType> due;
    } cases[] = {
        {WoolMode, -1, {}, LineWorld_0},
        {WoolMode, -1, {LineWorld_0}, std::nullopt},
        {WoolMode, 25, {LineWorld_0, LineWorld_1, LineWorld_2}, LineWorld_3},
        {SpeedMode, 8, {SpeedWorld_0}, std::nullopt},
        {SpeedMode, 30, {SpeedWorld_0}, SpeedWorld_10},
        {SpeedMode, 19, {SpeedWorld_0, SpeedWorld_10}, SpeedWorld_20},
        {ItemMode, -1, {}, ItemWorld_0},
        {ItemMode, 2, {}, std::nullopt},
        {ItemMode, 19, {ItemWorld_0}, std::nullopt},
        {ItemMode, 19, {ItemWorld_0, ItemWorld_3}, ItemWorld_20},
    };
    for (const auto& [world, cleared, finished, due] : cases) {
        OneMessage::AccountCheck account;
        const TutorialModule progress(account);
        for (const TutorialType step : finished) progress.CompleteTuto(step);
        EXPECT_EQ(LobbyTutorial::DueStep(world, cleared, progress), due) << static_cast<int>(world) << " " << cleared;
    }
}

}  // namespace
