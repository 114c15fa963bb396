/*
 * Checks which lobby lesson is due for a given progress, and that the mascot of the first lesson
 * covers nothing the player needs. The first part asks LobbyTutorial directly; the second plays a
 * new guest's way from the title to the first stage's card.
 */
#include <gtest/gtest.h>

#include "lobby/tutorial/LobbyTutorial.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"

namespace {

TEST(LobbyTutorialTest, ChoosesTheStepThatIsDue) {
    using enum TutorialType;
    using enum LocalData::StageModeValue;
    // The number cleared is the index of the last cleared stage, with -1 for none, so 19 means
    // twenty stages. Lessons come in order: with 19 cleared in the item world, ItemWorld_20 is due
    // only once ItemWorld_3 is finished too, and until then none is.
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
        // An empty account starts with no lesson finished; the loop then marks those of the case.
        const TutorialModule progress(account);
        for (const TutorialType step : finished) progress.CompleteTuto(step);
        EXPECT_EQ(LobbyTutorial::DueStep(world, cleared, progress), due) << static_cast<int>(world) << " " << cleared;
    }
}

class FirstLessonTest : public ClientTest {
protected:
    // What the mascot hides of the node: the figure and the bubble.
    static bool Hides(std::string_view path) {
        const Rect hidden = drive::FindVisible(path)->WorldRect();
        return drive::FindVisible("pf_TalkBox/skeleton")->WorldRect().Overlaps(hidden) ||
               drive::FindVisible("pf_TalkBox/speechBubble")->WorldRect().Overlaps(hidden);
    }
};

// The mascot talks where it hides nothing that the lesson shows or asks for, nor the bars around it.
TEST_F(FirstLessonTest, TheMascotHidesNeitherTheBarsNorWhatItShows) {
    // The mascot speaks five times before it asks for the stage, and each tap brings the next
    // line. The last step waits for that request, so the places are measured while it is on
    // screen.
    Play(R"(tap btnGuest
            tap SystemUI/btnOk
            type Mitten
            tap Pop_NameCreate/btnOk
            tap SystemUI/btnOk
            tap checkTerms
            tap checkPrivacy
            tap okBtn
            repeat 5 tap pf_TalkBox
            see pf_TalkBox "Now tap the first stage!")");
    EXPECT_FALSE(Hides("MainTab"));
    EXPECT_FALSE(Hides("stage_1"));

    // The card is another scene for the mascot, so its place is measured again against the parts
    // that it explains or that must stay within reach.
    Play(R"(tap stage_1
            see pf_TalkBox "This card shows the picture you are about to knit.")");
    for (const char* path :
         {"Pop_StageReady/btnIcon", "Pop_StageReady/ribbon", "Pop_StageReady/btnClose", "timeLabelRect", "btnStart"}) {
        EXPECT_FALSE(Hides(path)) << path;
    }
}

}  // namespace
