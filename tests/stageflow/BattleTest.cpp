/*
 * Plays battles against the local servers from matching to result, and checks the rules of the
 * clock and of survival matches on their own. BattleTest drives the client with short scripts:
 * Enter brings it into a running battle, Hear pushes another player's finished line, and
 * RefusedOnTheWayIn lets a match fail before it starts. The tests then look at the board, the
 * bars, the popups and the battle connection, senderB. Much of it concerns messages that come
 * late, are refused, are lost or name something that does not exist.
 */
#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "engine/scene/Templates.h"
#include "net/NWMgr.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/battle/RoundClock.h"
#include "stageflow/battle/SurvivalRules.h"
#include "stageflow/battle/matching/MatchSetup.h"
#include "stageflow/battle/matching/Pop_PvpWaiting.h"
#include "stageflow/battle/results/Pop_PvpResult.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

using testing::ElementsAre;

TEST(RoundClockTest, CountsTheLastSecondsOnceAndCatchesUpWithOneBellACall) {
    RoundClock clock;
    // Seconds are rounded up and reported once: 4999 gives 5, and 4001 would be 5 again, so it
    // gives nothing. A jump from there to 1 skips the seconds between, and neither 5000 nor 0
    // counts.
    EXPECT_EQ(clock.NextSecond(5000), std::nullopt);
    EXPECT_EQ(clock.NextSecond(4999), 5);
    EXPECT_EQ(clock.NextSecond(4001), std::nullopt);
    EXPECT_EQ(clock.NextSecond(1), 1);
    EXPECT_EQ(clock.NextSecond(0), std::nullopt);

    // Three bells are due by 35,000 and a call hands out one at a time, so the fourth finds none.
    // The braces matter, as they guarantee that the calls run from left to right.
    EXPECT_THAT((std::array{clock.Rings(35'000), clock.Rings(35'000), clock.Rings(35'000), clock.Rings(35'000)}),
                ElementsAre(true, true, true, false));
    // A reset to 25,000 also drops the bells that lie before it, so the next one is due at 30,000
    // and not at once.
    clock.Reset(25'000);
    EXPECT_FALSE(clock.Rings(29'999));
    EXPECT_TRUE(clock.Rings(30'000));
}

TEST(SurvivalRulesTest, ThresholdsLieWhereThePlayersExpectThem) {
    // The samples sit on the edges of the steps: combos 2 and 3 both earn 3 lines, and from 6 to 9
    // the number stays at 8.
    for (const auto [combo, lines] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 3}, {5, 6}, {6, 8}, {9, 8}}) {
        EXPECT_EQ(SurvivalRules::AutoLinesOfCombo(combo), lines) << combo;
    }
    // Rank 20 still gets 5 lines and rank 21 gets none, so a rank past the last one is harmless.
    for (const auto [rank, lines] : {std::pair{3, 2}, {4, 3}, {8, 3}, {9, 4}, {16, 5}, {20, 5}, {21, 0}}) {
        EXPECT_EQ(SurvivalRules::QuestLinesOfBell(1, rank), lines) << rank;
    }
    // A stack of 75 keeps level 0 and 76 raises it. Level 2 is the highest, and even a stack of
    // 400 leaves it there.
    for (const auto [level, stack, next] : {std::tuple{0, 75, 0}, {0, 76, 1}, {1, 151, 2}, {2, 400, 2}}) {
        EXPECT_EQ(SurvivalRules::NextStackLevel(level, stack), next) << stack;
    }
    EXPECT_EQ(SurvivalRules::StandingOf(15, 0), SurvivalRules::Standing::Safe);
    EXPECT_EQ(SurvivalRules::StandingOf(11, 1), SurvivalRules::Standing::Danger);
}

class BattleTest : public ClientTest {
protected:
    // Returns with the battle on screen: the script waits for the board's image and for the
    // matching popup to go. Which battle the division button opens depends on the arrangement of
    // the servers, so a test that wants a duel has to ask for it first.
    void Enter(const char* button) {
        Play(fmt::format(
            "server progress speed 20\nlobby\ntap tabVersus\ntap {}\nsee gameImage\ngone Pop_MatchingWaite", button));
    }
    // A survival match asked for while the servers refuse one of the kinds that lead into it: the wait ends silently.
    void RefusedOnTheWayIn(const char* kind, int result = 2) {
        Play(
            fmt::format("server progress speed 20\nlobby\ntap tabVersus\nserver refuse {} {}\ntap btnP20\n"
                        "see Pop_MatchingWaite\ngone Pop_MatchingWaite",
                        kind, result));
        // An empty toast layer is the proof that the player was told nothing.
        EXPECT_EQ(session.See("SystemUI/toastLayer").ChildCount(), 0);
    }
    // The doubled braces come out of fmt as single ones for the message text. The short run
    // afterwards gives the client time to handle the push before the test looks.
    void Hear(int idx, int line) {
        Play(fmt::format("server push type: PLAYDATA playData {{ idx: {} clearNum: {} }}\nrun 0.1", idx, line));
    }

    // These helpers dereference what they find without a check, so they need a game panel with its
    // board and bars in place.
    static Board& TheBoard() { return *UIMgr::Instance->game->board; }
    static PlayBars& Bars() { return *UIMgr::Instance->game->bars; }
    static int LinesLeft(int player) { return Bars().topUI_Common->remainNodeCounts.at(player).Get(); }
    static int LineWith(SpecialBlock::Type type) {
        // The board must hold a line of the wanted type, because the result of the search is
        // dereferenced as it is.
        return (*std::ranges::find(TheBoard().model.lineNodes, type, &LineNode::BlockType))->lineIndex;
    }
};

TEST_F(BattleTest, EveryBattlesBoardStandsClearOfItsBottomBar) {
    const auto bar = [] {
        const PlayBars& bars = Bars();
        // Which of the two bottom bars counts depends on the mode, so it is looked up again for
        // each battle.
        return bars.bottomUI_P20->node->IsShown() ? bars.bottomUI_P20->node : bars.bottomUI_Basic->node;
    };
    Play("server progress speed 20\nlobby");
    for (const auto& [arrangement, button] :
         {std::pair{"", "btnCP_Division"}, {"", "btnP20"}, {"server duels", "btnCP_Division"}}) {
        SCOPED_TRACE(button);
        Play(fmt::format("{}\ntap tabVersus\ntap {}\nsee gameImage\ngone Pop_MatchingWaite", arrangement, button));
        // World y grows upward, so this is the distance from the top edge of the bar to the bottom
        // edge of the board. A negative gap would mean that they overlap.
        const float gap = TheBoard().gameImage->WorldRect().min.y - bar()->WorldRect().max.y;
        EXPECT_GE(gap, 0);
        EXPECT_LT(gap, 30) << "the board keeps the room that the bars leave";
        // Leaving the battle completely brings the next turn of the loop back to a lobby where it
        // can tap the tab again.
        Play("tap btnExit\ntap SystemUI/btnOk\ngone Panel_Game\ndismiss");
    }
}

TEST_F(BattleTest, BothAttacksOfADuelBlindForAWhile) {
    // PlayData is lost while the battle opens, let through for the two pushes below and lost again
    // after them, so that lines of the other side do not disturb the timing under test.
    Play("server duels\nserver lose PlayData 1000");
    Enter("btnCP_Division");
    Play("server mend");
    const DrawMarkers& markers = TheBoard().markers;
    Hear(1, LineWith(SpecialBlock::Type::NumberOff));
    Hear(1, LineWith(SpecialBlock::Type::GuideOff));
    Play("server lose PlayData 1000\nsee blindGuid\nsee blindNumberStart");
    // The two attacks run side by side with separate ends: the guide comes back first while the
    // numbers are still hidden, and these follow later.
    EXPECT_TRUE(markers.hideNumber && markers.guideOff);
    Play("gone blindGuid");
    EXPECT_TRUE(markers.hideNumber && !markers.guideOff);
    Play("see blindNumberEnd");
    EXPECT_FALSE(markers.hideNumber);
}

TEST_F(BattleTest, ARivalsLineReachesItsCardAndOnesThatNameNothingAreIgnored) {
    Enter("btnCP_Division");
    // Taken before the bad messages on purpose: the later check for one line less also proves that
    // lines -1 and 9999 of player 2 were not counted.
    const int before = LinesLeft(2);
    const int total = Bars().topUI_Common->totalRemainNodeCounts.Get();
    // Two players and two lines that do not exist. The total over all players must not move for
    // any of them.
    for (const auto [idx, line] : {std::pair{-1, 0}, {7, 0}, {2, -1}, {2, 9999}}) Hear(idx, line);
    EXPECT_EQ(Bars().topUI_Common->totalRemainNodeCounts.Get(), total);

    Hear(2, 0);
    EXPECT_EQ(LinesLeft(2), before - 1);
    // Cards are numbered one below their players, so player 2 is on card 1.
    Play(fmt::format("see playerCard[1]/txtName \"{}\"\nsee playerCard[1]/txtRemainLineCount \"{}\"",
                     GamePlayInfo::GetPlayerInfo(2)->player.name(), before - 1));
    // The first point of the finished line is turned into a cell by the width of that player's
    // frame, and the small picture must show the line's color there.
    const LineData& line = GamePlayInfo::FrameDatas[2].lineDatas[0];
    const Coordinate cell = Coordinate::FromPoint(line.linePoints[0], GamePlayInfo::FrameDatas[2].width);
    EXPECT_EQ(TheBoard().miniPicture.playPictureSprites[2].Pixels().At(cell.x, cell.y),
              Color32::From(line.color.uColor()));
}

TEST_F(BattleTest, AResultOfFourIsBookedWhenItCarriesRewardsAndEndedWell) {
    Enter("btnCP_Division");
    const int64_t vorava = UserInfo::VorAva();
    // The race pays 200 once it is over, and this is the sum that the next message must not
    // change.
    Play("solve\nsee RaceOver");
    EXPECT_EQ(UserInfo::VorAva(), vorava + 200);
    // This message carries a reward, but its result is not the successful one, so nothing is
    // booked.
    Play("server push type: BATTLERESULT result: 1 battleResult { itemContent { id: 20001 number: 5 } }\nrun 0.2");
    EXPECT_EQ(UserInfo::VorAva(), vorava + 200);

    const size_t boxes = UserInfo::userFurnitureBoxDatas.size();
    // With no result set, the message counts as a success, and the furniture box alone is enough
    // of a reward to be booked.
    Play(fmt::format("server push type: BATTLERESULT battleResult {{ timeMs: {} furnitureBox {{ id: 1 }} }}\nrun 0.2",
                     UserInfo::nowServerMs()));
    EXPECT_EQ(UserInfo::userFurnitureBoxDatas.size(), boxes + 1);
}

TEST_F(BattleTest, RoundsBeyondTheTablesAreIgnored) {
    Enter("btnP20");
    // The battle is in its first round, and an end for round 3 must not stop it.
    Play("see txtRound \"ROUND 1\"\nserver push type: BATTLEEND battleEnd { round: 3 }\nrun 0.2");
    EXPECT_TRUE(UIMgr::Instance->game->IsPlaying());
    // Four further starts are more than the rounds allow, so the count has to stop at the last
    // one.
    Play("repeat 4 server push type: BEGINROUND beginRound {}\nrun 0.2");
    EXPECT_EQ(GamePlayInfo::Round, SurvivalRules::kLastRound);

    OneMessage::BattleJoin join;
    join.set_type(OneMessage::P20_MODE);
    join.add_player()->set_guid(UserInfo::Uuid());
    // The join brings a single map and rounds count from 0, so round 1 has no map and is turned
    // down, while round 0 goes through.
    join.add_mapinfo();
    join.set_round(1);
    EXPECT_FALSE(MatchSetup::Apply(join));
    join.set_round(0);
    EXPECT_TRUE(MatchSetup::Apply(join));
}

TEST_F(BattleTest, AQuestComboIsHandedOverHoweverItEnds) {
    Play("lobby");
    TKTopUI_P20& bar = *Bars().topUI_P20;
    std::vector<int> ended;
    // Collects the counts in the order in which the bar hands them over.
    bar.OnQuestStackExecute = [&ended](int count) { ended.push_back(count); };

    // The calls answer 1 to 6, and the seventh closes the combo and answers 0. The six lines are
    // handed over, then the three of the next combo when its time runs out. The second timeout and
    // the cancel together add a single 0.
    for (int line = 1; line <= 7; ++line) EXPECT_EQ(bar.AddComboCount_Quest(1, 5), line % 7);
    for (int line = 1; line <= 3; ++line) bar.AddComboCount_Quest(1, 5);
    bar.ComboTimePasse_Quest(100);
    bar.ComboTimePasse_Quest(100);
    bar.CancelCombo_Quest();
    EXPECT_THAT(ended, ElementsAre(6, 3, 0));
}

TEST_F(BattleTest, AResumedBattleIsNotJoinedAfterAFailedVersionCheck) {
    Enter("btnCP_Division");
    NWMgr::GotoTitle(false);
    // The refusal is arranged after the lobby step, so it meets the version check on the way back
    // into the battle.
    Play("run 0.1\nlobby as-is\nserver refuse VersionCheck 2\nsee Tab_StageSelect\nrun 2\ngone Panel_Game\ndismiss");
    EXPECT_FALSE(UserInfo::VersusContinue);
    EXPECT_FALSE(NWMgr::senderB->IsConnect());
}

TEST_F(BattleTest, ARefusedVersionEndsTheWaitWithoutAWord) {
    RefusedOnTheWayIn("VersionCheck");
    EXPECT_FALSE(NWMgr::senderB->IsConnect());
    // The players that matching had found must be gone as well, not just the connection.
    EXPECT_TRUE(GamePlayInfo::PlayerInfos.empty());
}

TEST_F(BattleTest, ARefusedJoinEndsTheWaitButKeepsTheBattleServer) {
    RefusedOnTheWayIn("BattleJoin");
    Play("gone Panel_Game");
    EXPECT_TRUE(NWMgr::senderB->IsConnect());
    // The kept connection is put to use: a second tap leads into a battle without going through
    // the lobby again.
    Play("tap btnP20\nsee gameImage");
}

TEST_F(BattleTest, AJoinToABattleThatIsOverEndsTheWaitWithoutAWordAndLeavesItsServer) {
    RefusedOnTheWayIn("BattleJoin", OneMessage::RESULT_PLAYTIMEOUT);
    EXPECT_FALSE(NWMgr::senderB->IsConnect());

    Enter("btnCP_Division");
    NWMgr::GotoTitle(false);
    Play("run 0.1\nlobby as-is\nserver refuse BattleJoin 201\nsee Tab_StageSelect");
    // Steps frame by frame, for at most 600 frames or 9.6 seconds, and stops when the flag falls.
    // The toast layer is then examined at that very moment, before a message could fade unseen.
    for (int frame = 0; frame < 600 && UserInfo::VersusContinue; ++frame) Play("run 0.016");
    EXPECT_EQ(session.See("SystemUI/toastLayer").ChildCount(), 0);
    EXPECT_FALSE(SystemUI::IsLoading());
    EXPECT_FALSE(UserInfo::VersusContinue);
    EXPECT_FALSE(NWMgr::senderB->IsConnect());
    Play("run 2\ngone Panel_Game\ndismiss");
}

// A new match has its popup, whose cancel button stays the way out, so it waits for the servers without a word.
TEST_F(BattleTest, ANewMatchWaitsForTheServersUntilItIsCancelled) {
    Play("server progress speed 20\nlobby\ntap tabVersus");
    // The number is how many players the popup shows when the fault strikes. A lost MatchingJoin
    // leaves it at 0, while the other faults come after four have been found.
    for (const auto [fault, players] : {std::pair{"drop MatchingJoin", 0},
                                        {"drop VersionCheck", 4},
                                        {"drop BattleJoin", 4},
                                        {"no-battle-server", 4}}) {
        SCOPED_TRACE(fault);
        Play(fmt::format("server {}\ntap btnCP_Division\nsee txtMatchingCount \"{}/20\"\nrun 15", fault, players));
        // A loading cover would lie over the cancel button, which has to stay within reach after
        // 15 seconds.
        EXPECT_FALSE(SystemUI::IsLoading());
        Play("see Pop_MatchingWaite/btnCancel\ntap Pop_MatchingWaite/btnCancel\ngone Pop_MatchingWaite\nrun 1");
        EXPECT_FALSE(UIMgr::Instance->game.IsActive());
    }
}

TEST_F(BattleTest, ThePopupsOfADuelAnswerTheirCallers) {
    Play("lobby\nopen prefab_ui/Pop_PvpWaiting");
    int answers = 0;
    auto* waiting = UIMgr::Instance->GetActivePopup<Pop_PvpWaiting>();
    waiting->CallEndAnimatoin = [&answers] { ++answers; };
    waiting->SetLabel(OneMessage::PVP_MODE);
    waiting->SetOtherLabel();
    Play("run 1.5");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(waiting->node->alpha, 1);  // its own motions leave the opening fade alone

    // The generic lambda takes whatever arguments the popup passes and counts the call. The time
    // of 75 seconds is shown as 1 minute 15, and the back key closes the popup and answers the
    // caller too.
    Templates::Instantiate<Pop_PvpResult>("prefab_ui/Pop_PvpResult", UIMgr::Instance->rootPopup)
        ->Open(Pop_PvpResult::PvpResult::Win, 75, 30, {}, [&answers](auto...) { ++answers; });
    Play("see \"You win!\"\nsee playTime \"1분 15초\"\nback\ngone Pop_PvpResult");
    EXPECT_EQ(answers, 2);
}

}  // namespace
