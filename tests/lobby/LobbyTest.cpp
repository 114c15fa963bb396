/*
 * Plays the lobby by script and checks its bars, photo wall, tap effect, notes and the way back to
 * the title. Play runs script lines up to the state in question, session.Step advances single
 * frames where a value must be caught in mid-animation, and the tests then read the live nodes
 * through UIMgr and the finder. The last test asks a bare PhotoWall and needs no client.
 */
#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/bars/QFMainTab.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/photos/PhotoWall.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"
#include "trailer/Panel_Trailer.h"
#include "trailer/scene/TrailerCamera.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

using LobbyTest = ClientTest;

TEST_F(LobbyTest, ReturnsToTheTitleLeaveNothingBehind) {
    // Leaves the lobby at an awkward moment, with a popup open and a counter running, comes back
    // and counts the nodes and routines alive.
    const auto visit = [&] {
        Play("lobby\ntap tabFrames\ntap moreInfoBtn\nsee Pop_PhotoFrame_MoreInfo\nrun 1");
        UserInfo::AddVorava(600);  // still counting up as the scene ends
        NWMgr::GotoTitle(false);
        Play("gone Panel_Lobby\nlobby\nrun 10");
        return std::pair(Node::LiveCount(), Scheduler::LiveCount());
    };
    Play("server set 20004 3");  // so that the play points' timer runs
    // The first round is the yardstick, as it may create things that rightly stay. Two more rounds
    // follow, so a single node left behind per visit would show as a difference of two.
    const auto afterFirst = visit();
    visit();
    EXPECT_EQ(visit(), afterFirst);

    // What the earlier lobbies listened to must reach only this one.
    UserInfo::AddBeads(1);
    QFStateBar::SetStaggMode(LocalData::StageModeValue::ItemMode);
    Play("see btnGem 101\nsee worldName Item World");
}

TEST_F(LobbyTest, TheTabCursorsSmoothMoveTakesItsFirstStepAtOnce) {
    Play("lobby");
    const Node& cursor = session.See("Panel_Lobby/cursor");
    const float start = cursor.Position().x;
    UIMgr::MainTab->CursorMove(LobbyPage::Versus);
    // Read before any frame has run, so the move must have taken its first step within the call.
    const float first = cursor.Position().x;
    session.Step();
    const float second = cursor.Position().x;
    Play("run 0.5");
    const float goal = cursor.Position().x;

    // A quintic ease-out over 30 frames: the first covers 1 - (29/30)^5, about 0.156 of the way,
    // and the second brings it to about 0.292.
    const auto eased = [](float frames) { return 1 - std::pow(1 - frames / 30, 5.f); };  // of the half second
    EXPECT_NEAR((first - start) / (goal - start), eased(1), 1e-4);
    EXPECT_NEAR((second - start) / (goal - start), eased(2), 1e-4);
}

TEST_F(LobbyTest, ARefusedResumeKeepsItsStage) {
    constexpr int kStage = 20002;
    // The stripped reply names no stage, so the client has to go on knowing the interrupted one by
    // itself.
    Play("server progress line 2\nserver tutorials\nserver interrupted 20002\nserver strip StageStart");
    Play("lobby as-is\ntap SystemUI/btnOk\nrun 2");
    EXPECT_TRUE(UserInfo::GameContinue);
    EXPECT_EQ(UserInfo::ContinueStageId, kStage);
    // The lobby must still take touches after the refusal.
    Play("tap tabAdd");
}

TEST_F(LobbyTest, TheTapEffectAnswersInTheLobbyAtItsOwnScaleButNotInPlay) {
    Play("lobby");
    const TouchFX& effect = *SystemUI::Instance()->touchFX;
    EXPECT_TRUE(effect.IsOn());
    SystemUI::SetTouchFXScale(7.8f, 7.8f, 7.8f);  // as a zoomed-out trailer leaves it
    UIMgr::Instance->lobby->Open(false);
    EXPECT_EQ(effect.Scale(), glm::vec3(1));

    Play("play 20000\nsee Panel_Game");
    EXPECT_FALSE(effect.IsOn());
}

TEST_F(LobbyTest, TheTrailersViewScalesTheTapEffect) {
    Play("lobby\ntap btnTrailer\nsee Panel_Trailer\nrun 3");
    const TouchFX& effect = *SystemUI::Instance()->touchFX;
    const auto* camera = UIMgr::Instance->trailer->node->GetInChildren<TrailerCamera>();
    // At a size of 5.12 the expected scale would be 1, and the check below would pass without any
    // scaling.
    ASSERT_NE(camera->orthographicSize, 5.12f);
    EXPECT_FLOAT_EQ(effect.Scale().x, camera->orthographicSize / 5.12f);
    EXPECT_FALSE(effect.IsOn());
}

TEST_F(LobbyTest, TheMapsControlsFadeWithItsPageAndTheRightButtonsTakeTouchesFromHalfWay) {
    Play("lobby");
    const Node& right = *UIMgr::StateBar->node->Find("rightBtnGroup");
    const Node& controls = *UIMgr::StateBar->node->Find("worldmapGroup");
    struct Case {
        float sizeRate;
        bool rightTakesInput, controlsTakeInput, controlsVisible;
    };
    // The limits are strict: at exactly 0.5 the right buttons do not take touches yet, at 0.75
    // they do. The map's controls show at 0.5 already but take touches only at 1.
    for (const auto& [sizeRate, rightTakesInput, controlsTakeInput, controlsVisible] :
         {Case{0, false, false, false}, Case{0.5f, false, false, true}, Case{0.75f, true, false, true},
          Case{1, true, true, true}}) {
        SCOPED_TRACE(sizeRate);
        UIMgr::StateBar->SetState(LobbyPage::WorldMap, sizeRate);
        EXPECT_EQ(right.alpha, sizeRate);
        EXPECT_EQ(right.takesInput, rightTakesInput);
        EXPECT_EQ(controls.takesInput, controlsTakeInput);
        EXPECT_EQ(controls.visible, controlsVisible);
    }
}

TEST_F(LobbyTest, AGainCountsUpAndALossShowsAtOnce) {
    Play("lobby\nrun 2");
    const auto shown = [] { return UIMgr::StateBar->gem->node->GetInChildren<Label>()->Text(); };
    UserInfo::AddBeads(600);
    session.Step(3);
    // The player starts with 100 beads. Three frames have added 30 of the 600, ten a frame.
    EXPECT_EQ(shown(), "130");
    UserInfo::AddBeads(-650);
    session.Step(1);
    // 100 + 600 - 650 leaves 50. It has to show after one frame although the count towards 700 was
    // still under way.
    EXPECT_EQ(shown(), "50");
}

TEST_F(LobbyTest, ATabsNewBadgeIsItsOwn) {
    Play("lobby\ngone tabFrames/imgNews");
    // Tab 1 is the frames tab; the shop's badge must stay away.
    UIMgr::MainTab->SetNew(1, true);
    Play("see tabFrames/imgNews\ngone tabShop/imgNews");
    UIMgr::MainTab->SetNew(1, false);
    Play("gone tabFrames/imgNews");
}

// The wall of photos stands in the middle of the page, and the chapter bar beside it stays clear of it and lines up
// with the card above.
TEST_F(LobbyTest, ThePhotoWallStandsInTheMiddleWithItsChapterBarBeside) {
    Play("lobby\ntap tabFrames\nsee photo[3]\nrun 1");
    const Rect first = drive::FindVisible("photo[0]")->WorldRect();
    const Rect fourth = drive::FindVisible("photo[3]")->WorldRect();
    // The page's middle is at x = 0, so the outer edges of a centred row, such as -200 and 200,
    // add up to 0.
    EXPECT_NEAR(first.min.x + fourth.max.x, 0, 1);
    const Rect bar = drive::FindVisible("previewBar")->WorldRect();
    EXPECT_GT(bar.min.x, fourth.max.x);
    EXPECT_NEAR(bar.max.x, drive::FindVisible("Tab_PhotoFrame/Card")->WorldRect().max.x, 1);
}

// The medals' note stays until the next press, and the button back to the yarn stays clear of it, so that a press on
// the note never sends the map away.
TEST_F(LobbyTest, TheMedalsNoteLeavesTheButtonBackToTheYarnInSight) {
    // The drag is there to bring up btnScrollUp: the overlap can be measured only while both nodes
    // are visible.
    Play(R"(server progress line 30 3
            server progress speed 40 3
            lobby
            tap btnPuzzleMode
            see worldName Speed World
            run 2
            drag mapScroll 0 700
            see btnScrollUp
            tap btnMedals
            see tooltipMedals)");
    EXPECT_FALSE(
        drive::FindVisible("tooltipMedals")->WorldRect().Overlaps(drive::FindVisible("btnScrollUp")->WorldRect()));
}

TEST(PhotoWallTest, EveryRowBelongsToOneChapter) {
    const PhotoWall both;
    const std::vector<int> ids = both.StageIds(3);
    ASSERT_EQ(ids.size(), 66u);
    // Each chapter's 20 stages are followed by its two special ones, which makes 22 a chapter and
    // 66 in all. Stage 39 stands at index 41 because 7000 and 7001 come before it.
    EXPECT_EQ(std::vector(ids.begin() + 41, ids.begin() + 45), (std::vector{39, 7002, 7003, 40}));

    // Collects all the chapters that claim the row, so that a row claimed twice or by none fails
    // as well.
    const auto chaptersAt = [](const PhotoWall& wall, int row) {
        std::vector<int> chapters;
        for (int chapter = 0; chapter < 6; ++chapter) {
            if (wall.IsInView(chapter, row)) chapters.push_back(chapter);
        }
        return chapters;
    };
    for (const auto& [row, chapter] : {std::pair(0, 0), {2, 0}, {3, 1}, {8, 1}, {9, 2}}) {
        EXPECT_EQ(chaptersAt(both, row), std::vector{chapter}) << row;
    }
    // Without the special stages a chapter is shorter, so row 8 has moved on from chapter 1 to
    // chapter 2. With the special stages alone, two to a chapter, row 1 is there already.
    EXPECT_EQ(chaptersAt({.showsSpecial = false}, 8), std::vector{2});
    EXPECT_EQ(chaptersAt({.showsNormal = false}, 1), std::vector{2});
}

}  // namespace
