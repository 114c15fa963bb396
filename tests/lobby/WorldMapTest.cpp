/*
 * Puts the player at a chosen progress and checks what the world map makes of it: stage and
 * chapter openings, the yarns, the ranking, the minimap and when touches are blocked. Many tests
 * enter with EnterSpeedWorld, change UserInfo as a finished stage would, and call SetContents,
 * which brings the map up to date and starts its animations. Play then lets time pass, so the
 * seconds in the scripts decide which moment of an animation is checked.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/MapGroup.h"
#include "lobby/map/WorldMinimap.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapCharacter.h"
#include "lobby/map/WorldmapScroll.h"
#include "lobby/tutorial/LobbyTutorial.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

class WorldMapTest : public ClientTest {
protected:
    // Cleared is a count of stages and medals is what each of them gets: 9 and 3 give 27 medals on
    // stages 0 to 8.
    void EnterSpeedWorld(int cleared, int medals) {
        Play(fmt::format("server progress line 5\nserver progress speed {} {}\nlobby\ntap btnPuzzleMode\nrun 2",
                         cleared, medals));
    }

    // As the play panel leaves things when the player comes back.
    static void ComeBackFrom(int stage, int medals) {
        // With 20 stages to a chapter, stage 25 is index 5 of chapter 1. All of UserInfo has to be
        // set before SetContents, which shows what it finds there.
        UserInfo::chapterIdx = stage / Define::kStagesPerChapter;
        UserInfo::stageIdx = stage % Define::kStagesPerChapter;
        UserInfo::SetStageInfo(true, stage, medals, 100);
        Map().SetContents(false);
    }

    static WorldmapScroll& Map() { return *UIMgr::Instance->worldmapScroll; }
    static bool TouchesBlocked() { return UIMgr::Instance->statusBackGround->ActiveSelf(); }
};

// Counts itself as finished only after its wait, so a routine that is cut off leaves the number
// alone. The number must outlive the routine.
Routine Pause(float seconds, int* finished) {
    co_await Seconds(seconds);
    ++*finished;
}

TEST_F(WorldMapTest, AClearCountsItsMedalsInAndOpensTheSpecialStage) {
    EnterSpeedWorld(9, 3);
    // The gap is -1 while the special stage is closed and 0 once the clear has been counted in.
    EXPECT_EQ(Map().FindGroup(0)->qfSpButtons[0]->gap, -1);

    ComeBackFrom(9, 2);
    const Label& medals = *UIMgr::StateBar->txtMedal;
    Play("run 0.5");
    EXPECT_TRUE(TouchesBlocked());
    // The two new medals arrive one after the other: still 27 after 0.5 seconds, 28 after 1.15 and
    // 29 after 2.15, when the touches are free again.
    EXPECT_EQ(medals.Text(), "27");
    Play("run 0.65");
    EXPECT_EQ(medals.Text(), "28");
    Play("run 1");
    EXPECT_EQ(medals.Text(), "29");
    EXPECT_FALSE(TouchesBlocked());

    const MapGroup& group = *Map().FindGroup(0);
    EXPECT_TRUE(group.qfSceneButtons[9]->imgGround->Enabled());
    EXPECT_EQ(group.qfSpButtons[0]->gap, 0);
    EXPECT_TRUE(UserInfo::userBigstageInfoDic[0]);
}

TEST_F(WorldMapTest, AChapterOpensOnceWhenItHasBothItsStageAndItsMedals) {
    EnterSpeedWorld(19, 1);
    // Nineteen stages with one medal each make 19; raising five of them to three adds 10. That
    // leaves the chapter one medal short, which the clear of stage 19 then brings.
    for (int stage = 0; stage < 5; ++stage) UserInfo::userStageInfoDic[stage].medalCount = 3;
    const Node& clouds = *Map().FindGroup(1)->node->Find("groupLockCloud");

    ComeBackFrom(19, 1);  // the thirtieth medal
    Play("run 4");
    // The clouds are still there after four seconds, since the opening is an animation that comes
    // later in the run.
    EXPECT_TRUE(clouds.IsShown());
    Play("run 10");
    EXPECT_FALSE(clouds.IsShown());

    // Nothing has changed since, so showing the contents again must not open the chapter a second
    // time.
    Map().SetContents(false);
    EXPECT_FALSE(Map().IsAnimating());
}

TEST_F(WorldMapTest, TheYarnGoesAsSoonAsADragTakesAPartOfItAwayAndASnapBringsItBack) {
    EnterSpeedWorld(45, 3);
    const Node& yarn = *Map().playerYarn->node;
    const float viewTop = drive::FindVisible("mapScroll")->Get<ScrollView>()->Viewport()->WorldRect().max.y;
    // Two drags bring its middle to the top of the view; the first shows how far a drag takes the map.
    const float start = yarn.WorldRect().Center().y;
    Play("drag mapScroll 0 250\nrun 1");
    // World units moved for each unit dragged. If the first drag of 250 moved the yarn by 500,
    // this is 2, and a remaining way of 300 takes a drag of 150.
    const float perUnit = (yarn.WorldRect().Center().y - start) / 250;
    Play(fmt::format("drag mapScroll 0 {}\nrun 1", (viewTop - yarn.WorldRect().Center().y) / perUnit));
    // Makes sure that the view's edge really cuts through the yarn; entirely inside or outside,
    // the check below would prove nothing.
    ASSERT_NEAR(yarn.WorldRect().Center().y, viewTop, yarn.WorldRect().Size().y / 3);
    EXPECT_FALSE(yarn.ActiveSelf());
    Play("tap btnScrollUp\nrun 2\ngone btnScrollUp");
    EXPECT_TRUE(yarn.ActiveSelf());
}

// Of a new player's lessons only the line world's first brings the yarn into view, so it alone is waited for.
// The lobby hides the yarn as it sets out to play the first lesson, which presents it; a rebuild of the map keeps it
// hidden meanwhile. Without that lesson to come, the yarn stands there.
TEST_F(WorldMapTest, ANewPlayersYarnWaitsOnlyForTheLineWorldsFirstLesson) {
    Play("lobby\nrun 1");
    ASSERT_LT(WorldProgress::Cleared(), 0);
    const auto revealed = [] {
        // The yarn may be present but transparent, so its pictures' alpha is what counts, not
        // whether the node is active.
        const auto pictures = Map().playerYarn->yarn->skeleton->node->GetAllInChildren<Graphic>();
        return std::ranges::any_of(pictures, [](const Graphic* picture) { return picture->color.a > 0; });
    };
    for (const bool lessonDone : {true, false}) {
        SCOPED_TRACE(lessonDone);
        // Finished lessons are bits, one for each TutorialType by its number. The 64-bit one keeps
        // the shift valid for numbers beyond 31.
        UserInfo::tutorialModule.SetTutorial(lessonDone ? int64_t{1} << static_cast<int>(TutorialType::LineWorld_0)
                                                        : 0);
        drive::FindVisible("lobbyTutorial")
            ->Get<LobbyTutorial>()
            ->LobbyTutorialCheck(LobbyTutorial::StageMode::WoolMode, true);
        // The rebuild comes after the check on purpose: it must neither reveal a yarn that waits
        // for its lesson nor hide one that does not.
        Map().SetContents(false);
        Play("run 1");
        EXPECT_EQ(revealed(), lessonDone);
    }
}

// Wherever a yarn stands, the player's on its stage or a friend's beside one, the figure at the top of its hop leaves
// the stages' numbers clear: in the map's units, and so in a window of any size, however still the hop's top may seem.
TEST_F(WorldMapTest, TheYarnsHopClearOfTheStagesNumbers) {
    EnterSpeedWorld(0, 3);
    const auto expectClear = [](const WorldmapCharacter& yarn, int stage) {
        for (const Rect& picture : yarn.yarn->FigureReach()) {
            for (const QFSceneButton* button : Map().FindGroup(0)->qfSceneButtons) {
                const std::optional<Rect> number = button->NumberReach();
                // A button without a number yields an empty rectangle, which passes.
                const Rect shared = number ? number->Intersection(picture) : Rect();
                // A sliver of up to 2 units in either direction is allowed: 2 by 30 passes, 3 by 3
                // does not.
                EXPECT_TRUE(shared.Width() <= 2 || shared.Height() <= 2)
                    << yarn.node->name << " on stage " << stage + 1 << ", over " << button->node->name << ": "
                    << shared.Width() << " x " << shared.Height();
            }
        }
    };
    int friendsSeen = 0;
    for (int stage = 0; stage < Define::kStagesPerChapter; ++stage) {
        UserInfo::ClearedSpeedStage = stage;
        // The friend stands one stage behind the player, so both kinds of yarn are measured in
        // each round. For stage 0 this is -1, a friend who has no stage to stand on.
        UserInfo::friendDatas = {{.uuid = "purl", .nickname = "Purl", .yarnId = 110000, .topStageId = stage - 1}};
        Map().SetContents(true);
        Play("run 1");
        expectClear(*Map().playerYarn, stage);
        for (const auto& child : Map().characters->Children()) {
            const auto* yarn = child->Get<WorldmapCharacter>();
            // Skips what is no yarn, what is hidden and the player's own, which was checked above.
            if (!yarn || !child->ActiveSelf() || yarn == Map().playerYarn.Get()) continue;
            expectClear(*yarn, stage - 1);
            ++friendsSeen;
        }
    }
    // Guards against a loop that passes because it found no friend. One of the twenty rounds has
    // none.
    EXPECT_EQ(friendsSeen, Define::kStagesPerChapter - 1);
}

TEST_F(WorldMapTest, TheQueueAlwaysGivesTheTouchesBack) {
    Play("lobby");
    int finished = 0;
    Map().Enqueue(Pause(2, &finished));
    Play("run 1");
    // New contents in the middle of a run must not drop what is queued: at 1.5 seconds the
    // two-second pause still holds the touches, and at 2.5 it has finished and let go.
    Map().SetContents(false);
    Play("run 0.5");
    EXPECT_TRUE(TouchesBlocked());
    Play("run 1");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(TouchesBlocked());

    Map().Enqueue(Pause(30, &finished));
    // This one would need only a second, but it waits behind the long one. The limit holds for the
    // whole run, so neither gets to count and the number stays at 1 from before.
    Map().Enqueue(Pause(1, &finished));
    Play("run 21");
    EXPECT_EQ(finished, 1) << "both are cut off once the run has lasted 20 seconds";
    EXPECT_FALSE(TouchesBlocked());
}

TEST_F(WorldMapTest, ARefusedStartIsExplainedOnlyWhenAnItemExpired) {
    // Code 9 must pass without a popup, a toast or a lasting loading cover, while 113 below gets a
    // popup.
    Play("server progress line 5\nlobby\ntap stage_6\nserver strip StageStart\nserver refuse StageStart 9");
    Play("tap Pop_StageReady/btnStart\nrun 1\ngone pfPopup");
    EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0);
    EXPECT_FALSE(SystemUI::IsLoading());
    EXPECT_EQ(UserInfo::ContinueStageId, UserInfo::kNoStage) << "a reply that names no stage changes nothing";

    // The refusal names the stage, which stands as the one in play all the same.
    Play("tap stage_6\nserver refuse StageStart 113\ntap Pop_StageReady/btnStart\nsee pfPopup");
    EXPECT_EQ(UserInfo::ContinueStageId, 20005);
    Play("tap pfPopup/btnOk\ntap Pop_StageReady/btnStart\nsee Panel_Game");
}

TEST_F(WorldMapTest, AVacantRankingRowIsAnEmptySeat) {
    // Three friends and the player have knitted the stage: four of the five rows are taken.
    Play("server progress speed 6\nlobby\nready 4\nrun 2\nwheel ranking/scrollview -5\nrun 1");
    std::vector<const Node*> portraits;
    for (const Node* node : drive::VisibleNodes(*drive::FindVisible("ranking"))) {
        if (node->name == "userBg") portraits.push_back(node);
    }
    // The last two portraits are read below, which needs at least two.
    ASSERT_GE(portraits.size(), 2);
    EXPECT_EQ(portraits[portraits.size() - 2]->alpha, 1) << "Purl's row";
    EXPECT_LT(portraits.back()->alpha, 0.5f) << "the stand-in yarn of the vacant row passes for a friend";
}

TEST_F(WorldMapTest, AChapterIsBoughtWithoutCoveringTheMap) {
    Play("server progress line 40\nserver line-chapter 1\nserver set 20002 100\nlobby\ndrag mapScroll 0 -300");
    // The reply is held back for a second, so the next check falls into the wait for it, when a
    // loading cover would show if there were one.
    Play("server delay UnlockChapter 1\ntap group_3/unlockBtn\ntap btnItem2");
    EXPECT_FALSE(SystemUI::IsLoading());
    Play("see \"The chapter is open!\"");
}

TEST_F(WorldMapTest, OneYarnStandsForAllTheFriendsOnAStage) {
    EnterSpeedWorld(3, 1);
    // Three cleared stages put the player on stage 2, with a and b. The friends c, d and e share
    // stage 5, and f is alone.
    UserInfo::friendDatas = {{.uuid = "a", .topStageId = 2}, {.uuid = "b", .topStageId = 2},
                             {.uuid = "c", .topStageId = 5}, {.uuid = "d", .topStageId = 5},
                             {.uuid = "e", .topStageId = 5}, {.uuid = "f", .topStageId = 6}};
    // Twice, because yarns left over from the first time would show up as duplicates in the
    // second.
    Map().SetContents(false);
    Map().SetContents(false);

    std::map<std::string, size_t> company;
    for (const WorldmapCharacter* character : Map().characters->GetAllInChildren<WorldmapCharacter>()) {
        if (!character->ActiveSelf()) continue;
        const std::string name = character->userData ? character->userData->uuid : "player";
        // The insertion fails if the same yarn stands twice. The size is the number of friends
        // that it stands for besides its own.
        EXPECT_TRUE(company.emplace(name, character->overlapDatas.size()).second);
        EXPECT_EQ(character->btnFriendList->ActiveSelf(), !character->overlapDatas.empty());
    }
    // The player's yarn takes in a and b; of the three on stage 5 the last one, e, stands for the
    // other two.
    EXPECT_EQ(company, (std::map<std::string, size_t>{{"player", 2}, {"e", 2}, {"f", 0}}));

    // A friend stands smaller than the player, but not its name. Its bubble, which pops up, is left out.
    const Node* name = drive::FindVisible("friendYarn/txtBubble");
    // The font size times the world scale of the node two levels up is the size at which the name
    // appears.
    EXPECT_GE(name->Get<Label>()->FontSize() * name->Parent()->Parent()->ToWorld().x.x, 16);
}

TEST_F(WorldMapTest, RecycledGroupsKeepTheirSceneryAndCentreTheStageAskedFor) {
    EnterSpeedWorld(70, 3);
    // Far jumps in both directions make the map reuse its groups for other chapters. Stage 119 is
    // button 19 of group 5, and 64 is button 4 of group 3.
    for (const int stage : {25, 119, 0, 64}) {
        Map().GotoStage(stage, false);
        Play("run 1.2");
        Map().SetContents(false);
        const MapGroup& group = *Map().FindGroup(stage / 20);
        // The middle of the view is at y = 0, so the stage asked for must end up there.
        EXPECT_NEAR(group.qfSceneButtons[stage % 20]->node->WorldPosition().y, 0, 0.1) << stage;
        // A reused group must hold its scenery as its own child, not leave it with the group that
        // had it before.
        EXPECT_TRUE(group.mapArt->node->IsShown() && group.mapArt->node->Parent() == group.node) << stage;
    }
}

TEST_F(WorldMapTest, MinimapPagesAddUpWhileItMoves) {
    EnterSpeedWorld(1, 1);
    Play("tap btnMinimap\nrun 1");
    WorldMinimap& minimap = *WorldMinimap::Instance();
    // No frame runs between the presses, so each has to count from the page that the last one
    // aimed at, not from where the minimap still is.
    for (int press = 0; press < 3; ++press) minimap.ScrollUp();
    Play("run 1");
    EXPECT_EQ(minimap.CheckPage(), 3);
    // From page 3, one press up and one down end on page 2, so the press up adds nothing there and
    // is not owed to the press down.
    minimap.ScrollUp();
    minimap.ScrollDown();
    Play("run 1");
    EXPECT_EQ(minimap.CheckPage(), 2);
}

}  // namespace
