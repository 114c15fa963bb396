/*
 * Covers the player's progress: cleared stages and medals, the selected stage, the season pass and
 * achievements. A login unpacks compact records into counters, later clears and server replies
 * change them, and several values exist only to let the world map show what is new. Some of those
 * reads use the value up, so the same question asked twice gives different answers. Screens and
 * listeners are told of changes through events, which the tests collect and compare in order.
 */
#include "engine/core/Subscription.h"
#include "state/MatchMode.h"
#include "tests/state/PlayerTest.h"

namespace {

using PlayerProgressTest = PlayerTest;
using Mode = LocalData::StageModeValue;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kInSpeedWorld = "lastPlayedStageId: [1, -1]";

TEST_F(PlayerProgressTest, CountsClearsAndMedalsByWorld) {
    // A speed or item stage takes four bits: the lowest says cleared, and the rest hold the
    // medals. 3 is therefore one medal, 5 two and 7 three. Five bytes of 0x33 are ten stages, the
    // last with index 9. A line stage takes a single bit, so nine set bits end at index 8.
    Login(R"(stageInfo: "\x33\x33\x33\x33\x33" itemStageInfo: "\x07" exStageInfo: "\x0e" lineStageInfo: "\xff\x01"
             grandPrixInfo: "\x07")");

    EXPECT_EQ(UserInfo::ClearedSpeedStage, 9);
    EXPECT_EQ(UserInfo::CleardItemStage, 0);
    EXPECT_EQ(UserInfo::CleardSpecialStage, 1);
    EXPECT_EQ(UserInfo::CleardLineStage, 8);
    EXPECT_THAT(UserInfo::userBigstageInfoDic, ElementsAre(Pair(0, true)));
    // Ten stages with one medal each give 10, the single item stage gives 3, and line stages have
    // no medals.
    for (const auto& [world, medals] : {std::pair(Mode::SpeedMode, 10), {Mode::ItemMode, 3}, {Mode::WoolMode, 0}}) {
        UserInfo::SetStageModeValue(world);
        EXPECT_EQ(UserInfo::TotalMedal(), medals);
    }
}

TEST_F(PlayerProgressTest, AClearKeepsTheBetterResultAndCanOpenAChapter) {
    Login(R"(stageInfo: "\x05")", "", kInSpeedWorld);
    EXPECT_THAT(UserInfo::userChapterInfoDic, ElementsAre(Pair(0, true), Pair(1, false)));

    UserInfo::SetStageInfo(true, 1, 2, 900);
    EXPECT_EQ(UserInfo::LastClearedStage, 1);
    EXPECT_EQ(UserInfo::PrevClearedSpeedStage, 0);
    EXPECT_EQ(UserInfo::ClearedSpeedStage, 1);
    // The total before the clear, the 2 medals of stage 0, is kept so that the map can show the
    // gain.
    EXPECT_EQ(UserInfo::PrevTotalMedal, 2);
    // Reading the gain uses it up, as does asking whether a chapter has opened, so each is shown
    // once.
    EXPECT_EQ(UserInfo::AddMedalCount(), 2);
    EXPECT_EQ(UserInfo::AddMedalCount(), 0);
    EXPECT_TRUE(UserInfo::ChapterInfoSetting());
    EXPECT_FALSE(UserInfo::ChapterInfoSetting());

    // A worse result leaves both the medals and the score of the earlier one in place.
    UserInfo::SetStageInfo(true, 1, 1, 500);
    // Stage 7002 is noted as the last big stage, 2, but gets no medals, as the player has no
    // record for it. Stage 29999 is ignored in the same way.
    UserInfo::SetStageInfo(true, 7002, 3, 500);
    UserInfo::SetUserStageInfo(true, 29999, 3);
    EXPECT_EQ(UserInfo::GetStageMedal(1), 2);
    EXPECT_EQ(UserInfo::GetStageScore(1), 900);
    EXPECT_EQ(UserInfo::LastClearedBigstage, 2);
    EXPECT_EQ(UserInfo::GetStageMedal(7002), 0);
    EXPECT_FALSE(UserInfo::IsClearStage(29999));

    // The achievement counts new medals, the mission every medal won.
    ASSERT_EQ(UserInfo::checkedAchieves.size(), 2U);
    // Stage 1 first brought 2 new medals, and its second clear, with 1, brought none. The
    // achievement thus has 2 and the mission 2 + 1.
    EXPECT_EQ(UserInfo::checkedAchieves[0].progress(), 2);
    EXPECT_EQ(UserInfo::checkedAchieves[1].progress(), 3);
}

// The player went back to the title between a clear and the world map: the next sign-in's map has nothing to show,
// whichever account it is into.
TEST_F(PlayerProgressTest, AClearThatTheMapHasNotShownIsForgottenAtTheNextLogin) {
    // The second account is already at stage 9. Comparing it with the counters of the one before
    // would look like a chapter just reached.
    for (const char* next : {R"(stageInfo: "\x05")", R"(stageInfo: "\x33\x33\x33\x33\x33")"}) {
        Login(R"(stageInfo: "\x05")", "", kInSpeedWorld);
        UserInfo::SetStageInfo(true, 1, 2, 900);
        UserInfo::SetStageInfo(true, 7002, 3, 500);
        UserInfo::ChapterOpenReward = true;  // as a clear that opens a chapter leaves it

        UserInfo::RemoveUserInfo();
        Login(next, "", kInSpeedWorld);
        EXPECT_EQ(UserInfo::AddMedalCount(), 0) << next;
        EXPECT_EQ(UserInfo::LastClearedStage, UserInfo::kNoStage) << next;
        EXPECT_EQ(UserInfo::LastClearedBigstage, UserInfo::kNoStage) << next;
        EXPECT_EQ(UserInfo::PrevClearedSpeedStage, UserInfo::ClearedSpeedStage) << next;  // no chapter just reached
        EXPECT_FALSE(UserInfo::ChapterOpenReward) << next;
        UserInfo::RemoveUserInfo();
    }
}

TEST_F(PlayerProgressTest, AScoreFromTheServerIsToldForItsOwnStage) {
    Login(R"(stageInfo: "\x11\x11\x11")", "", kInSpeedWorld);  // stages 0 to 5 have records
    std::vector<int> told;
    // Declared after the list that the callback writes to, so it is destroyed before it and no
    // call can reach a dead list.
    Subscriptions listening;  // which ends with the test, as the event outlives it
    listening.Add(UserInfo::onStageScoreChanged.Add(nullptr, [&](int stage) { told.push_back(stage); }));

    UserInfo::SetStageScore(4, 700);  // as a friends' ranking does, from the lobby
    EXPECT_EQ(UserInfo::GetStageScore(4), 700);
    EXPECT_THAT(told, ElementsAre(4));
}

TEST_F(PlayerProgressTest, TheSelectionIsAStageOnlyInTheStageMode) {
    Login("", "", kInSpeedWorld);
    UserInfo::chapterIdx = Define::bigStageStartIdx;
    UserInfo::stageIdx = 3;
    MatchMode::GameMode = OneMessage::Stage;
    // The total index joins the start of the big stages with the selected 3. Outside the stage
    // mode the same selection gives 0, though chapter and stage are still set.
    EXPECT_EQ(UserInfo::stageTotalIdx(), 7003);
    EXPECT_TRUE(UserInfo::isSpecialMap());
    MatchMode::GameMode = OneMessage::CANCEL;
    EXPECT_EQ(UserInfo::stageTotalIdx(), 0);
}

TEST_F(PlayerProgressTest, ThePassAlarmShowsWhileARewardWaits) {
    Login("seasonPassInfo {exp: 200 freeReward: 3}");
    Refresh("passPatternIndex: 0");
    UserInfo::AddClearReward(50);
    // The flag is written straight into the season record. The gain of zero that follows has the
    // pass looked at again without changing its points.
    UserInfo::seasonInfo().set_ownedpass(true);
    UserInfo::AddClearReward(0);
    UserInfo::AddClearReward(650);  // the last level
    EXPECT_EQ(screens.Take(), "pass-off pass-on pass-off");

    Refresh("passPatternIndex: 1");
    EXPECT_EQ(UserInfo::PassRate(), 1) << "another pattern is another season";
    EXPECT_EQ(screens.Take(), "pass-on");
    Refresh("passPatternIndex: 9");
    EXPECT_EQ(screens.Take(), "pass-off") << "the table has no such pattern";
}

TEST_F(PlayerProgressTest, TheSeasonChangesOnceAtItsEnd) {
    Login("seasonPassInfo {seasonId: 9 exp: 250 ownedPass: true changeNameUse: true}");
    Refresh("passPatternIndex: 0");
    // Asking clears the answer, so a change is reported to one caller only.
    EXPECT_TRUE(UserInfo::isGrandprixChanged());
    EXPECT_FALSE(UserInfo::isGrandprixChanged());

    const int64_t end = UserInfo::nowServerMs() + UserInfo::SeasonRemaining();
    // The season ends exactly at this moment: one millisecond earlier nothing changes. After the
    // change at the end itself, a later time is within the new season and returns false.
    EXPECT_FALSE(UserInfo::ChangeSeasonCheck(end - 1));
    EXPECT_FALSE(UserInfo::ChangeSeasonCheck(end - 40 * Define::dayToMs));  // before the table's first month
    EXPECT_TRUE(UserInfo::ChangeSeasonCheck(end));
    EXPECT_FALSE(UserInfo::ChangeSeasonCheck(end + 1));

    // Experience and the owned pass go with the old season, while the used name change stays with
    // the player.
    EXPECT_EQ(UserInfo::seasonInfo().ShortDebugString(), "seasonId: 10 changeNameUse: true");
    EXPECT_EQ(UserInfo::passPatternIndex, 1);
    EXPECT_EQ(UserInfo::grandprixId(), 6);
}

TEST_F(PlayerProgressTest, ADailyRefreshAndAReplyAtTheTurnOfTheMonthResetTheSeasonOnce) {
    Login("seasonPassInfo {seasonId: 9 exp: 250}");
    Refresh("passPatternIndex: 0");
    const int64_t end = UserInfo::nowServerMs() + UserInfo::SeasonRemaining();

    // The refresh of the new day comes first and names the new month's pattern.
    Refresh("passPatternIndex: 1");
    // The refresh has already started the new season, so the check at its end must not start
    // another. The id is 10 and not 11, and the 250 points are gone.
    EXPECT_FALSE(UserInfo::ChangeSeasonCheck(end));
    EXPECT_FALSE(UserInfo::ChangeSeasonCheck(end + 9 * Define::hourToMs));
    EXPECT_EQ(UserInfo::seasonInfo().ShortDebugString(), "seasonId: 10");
}

TEST_F(PlayerProgressTest, AnAchievementIsClaimableAtItsNextStep) {
    // The reward number picks the step whose goal counts. Step 1 of the first achievement needs
    // 50, so 49 is too little. At step 2 even 999 is not enough, and -1 leaves nothing to claim.
    const std::vector<std::pair<std::string, bool>> cases{
        {"id: 1 reward: 1 progress: 49", false},  {"id: 1 reward: 1 progress: 50", true},
        {"id: 1 reward: 2 progress: 999", false}, {"id: 1 reward: -1 progress: 999", false},
        {"id: 2 progress: 999", false},
    };
    for (const auto& [record, claimable] : cases) {
        Login("", "achieve {" + record + "}");
        EXPECT_EQ(UserInfo::RemainAchieveComplete(), claimable) << record;
    }
}

TEST_F(PlayerProgressTest, EveryAchievementOfTheTableHasARecordFromTheLogin) {
    Login("", "achieve { id: 2 progress: 5 reward: 1 }");
    // The login sent nothing for achievement 1, yet it has a record with only its id, so at()
    // finds one and does not throw.
    EXPECT_EQ(UserInfo::userAchieves.at(1).ShortDebugString(), "id: 1");
    EXPECT_EQ(UserInfo::userAchieves.at(2).progress(), 5);
}

}  // namespace
