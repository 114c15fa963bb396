/*
 * Lays small pictures on the board, puts special blocks on their lines, then solves lines through
 * the fixture and reads the counts that the blocks, the tally and the test host keep. Stage tests
 * start with Begin, battle tests with BeginBattle; the blocks are made after that, since they need
 * lines to sit on. Tests that run several cases begin again on the same board for each.
 */
#include <set>

#include "foundation/Well512.h"
#include "tests/board/BoardRulesTest.h"

namespace {

using BlocksTest = BoardRulesTest;
using enum SpecialBlock::Type;

// The share depends on the number of lines as well as the stage: stage 10005 gives no rock with 3
// lines, one with 10 and two with 20. In lines of five cells no block may sit on an end; in lines
// of two both cells are ends, so each block must.
TEST_F(BlocksTest, EachStageGetsItsShareOfBlocks) {
    const struct {
        int stage, width, lines, rocks, coins, bombs;
    } cases[]{
        {39, 5, 25, 0, 3, 0},    {40, 5, 25, 2, 3, 0},   {40, 5, 9, 0, 3, 0},    {10005, 5, 10, 1, 3, 1},
        {10005, 5, 20, 2, 3, 3}, {10005, 5, 3, 0, 3, 0}, {10005, 2, 2, 0, 2, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.stage << " with " << each.lines << " lines");
        Begin(Rows(each.width, each.lines), each.stage);
        board.blocks.MakeSpecialBlock_Single();
        EXPECT_EQ(CountLines(Rock), each.rocks);
        EXPECT_EQ(CountLines(HartCoin), each.coins);
        EXPECT_EQ(CountLines(Bomb), each.bombs);
        for (const auto& block : model.blocks) EXPECT_EQ(model.Pixel(block->Coor)->IsPoint(), each.width == 2);
    }
}

TEST_F(BlocksTest, ARockBlocksItsLineUntilItIsCountedDownOrPast) {
    Begin(Rows(5, 20), 40);
    board.blocks.MakeSpecialBlock_Single();
    SpecialBlock& first = *model.rockBlocks[0];
    SpecialBlock& second = *model.rockBlocks[1];
    first.remainCount = 1;
    second.remainCount = 3;
    const LineNode& blocked = *model.LineAt(first.Coor);
    Solve(blocked);
    EXPECT_FALSE(blocked.success);

    // Another line counts both rocks down, from 1 and 3 to 0 and 2. That frees the blocked line,
    // whose own solving takes the second rock to 1. The refused attempt before counted nothing, or
    // the second would be at 0 by now.
    Solve(*model.LineAt(model.hartCoinBlocks[0]->Coor));
    Solve(blocked);
    EXPECT_TRUE(blocked.success);
    EXPECT_EQ(second.remainCount, 1);
    board.blocks.CheckNatureBreakeRock(5, false);
    EXPECT_FALSE(model.Pixel(second.Coor)->HasRock());
    EXPECT_EQ(board.tally.blockBreakCount, 2);
}

TEST_F(BlocksTest, AHeartCoinIsWonOnlyBeforeItRunsOut) {
    Begin(Rows(5, 8));
    board.blocks.MakeSpecialBlock_Single();
    // A copy, so that the loop keeps its coins whatever solving does to the model's list. The
    // first line solved takes coins[1] from 1 to 0, so its own line wins nothing and two of the
    // three coins are won.
    const auto coins = model.hartCoinBlocks;
    coins[1]->remainCount = 1;
    for (const SpecialBlock* coin : coins) Solve(*model.LineAt(coin->Coor));
    EXPECT_EQ(board.tally.obtainHartCoin, 2);
    EXPECT_EQ(coins[1]->presence, SpecialBlock::Presence::Vanishing);
}

TEST_F(BlocksTest, TheTenthComboDrawsLinesByModeAndWidth) {
    const struct {
        int stage, width, drawn;
        OneMessage::GameMode mode = OneMessage::Stage;
    } cases[]{
        {kSpeedStage, 32, 1}, {kSpecialStage, 5, 0}, {0, 19, 1, OneMessage::MyStage}, {0, 32, 4, OneMessage::MyStage}};
    for (const auto& each : cases) {
        Begin(Rows(each.width, 8), each.stage);
        GamePlayInfo::GameMode = each.mode;
        board.tally = {};
        // One short of ten, so that the single line solved below makes the tenth combo. Of eight
        // lines, that one and those drawn by the combo are gone: in a made stage 32 wide, 7 - 4
        // leaves 3.
        host.combo = 9;
        Solve(Line(0));
        EXPECT_EQ(board.tally.comboSkillCount, each.drawn);
        EXPECT_EQ(host.remaining, 7 - each.drawn);
    }
}

TEST_F(BlocksTest, NoTimeIsAddedOnceItHasRunOut) {
    Begin(Rows(5, 2));
    host.time = 0;
    Solve(Line(0));
    EXPECT_EQ(host.time, 0);
}

TEST_F(BlocksTest, BothPlayersOfADuelGetTheSameBlocksAndEveryLineIsReported) {
    std::vector<Cells> boards;
    for (int player = 0; player < 2; ++player) {
        // The same key before each board starts the random numbers over; without it the second
        // board would go on from where the first stopped and get other blocks.
        Well512::SetKey(7);
        BeginBattle(Rows(6, 20), OneMessage::PVP_MODE);
        board.blocks.MakeSpecialBlock_Versus();
        Cells& cells = boards.emplace_back();
        for (const auto& block : model.blocks) cells.push_back(block->Coor);
    }
    EXPECT_EQ(boards[0].size(), 6u);
    EXPECT_EQ(boards[0], boards[1]);

    std::vector<int> reported;
    board.success.onBattleLine.Add(nullptr, [&](int line) { reported.push_back(line); });
    while (!model.remainNodes.empty()) board.success.RandomDrawer(false, RandomDrawType::item_0);
    // A set, so that each of the 20 lines has to be reported, while one reported twice does no
    // harm.
    EXPECT_EQ(std::set(reported.begin(), reported.end()).size(), 20u);
    EXPECT_EQ(display.attacks, 2);
    EXPECT_FALSE(host.cleared) << "the server ends a battle";
    EXPECT_EQ(board.miniPicture.playPictureTexture->Pixels().At(5, 19), Color32::From(kRed.uColor()));
    // The picture is six cells wide, so x = 6 is the first column outside it and has to stay
    // transparent.
    EXPECT_EQ(board.miniPicture.playPictureTexture->Pixels().At(6, 19).a, 0);
}

TEST_F(BlocksTest, AMatchLineSendsAQuestThatFeedsTheQuestComboAndSurvivesARestart) {
    const FrameData picture = Picture(4, 3, {"00 10 20", "01 11 21 31", "02 12 22 32"});
    BeginBattle(picture, OneMessage::P20_MODE);
    GamePlayInfo::RoomId = 12;
    GamePlayInfo::LoadP20Progress();
    board.blocks.MakeMatchBlock(3);
    Solve(Line(0));
    display.Arrive();
    // The quest may land on either of the two lines left, and 3 - quest below names the other one.
    const int quest = Line(1).BlockType() == QuestBlock ? 1 : 2;
    EXPECT_EQ(model.Pixel(Line(quest).GetPoint(true))->pointBlock->number, -1);

    // Dropping the progress in memory makes the load below read what was stored for room 12, as
    // after a restart.
    GamePlayInfo::p20Progress.reset();
    GamePlayInfo::LoadP20Progress();
    BeginBattle(picture, OneMessage::P20_MODE);
    board.blocks.MakeQuestBlock(GamePlayInfo::GetSaveQuestBlock());
    Solve(Line(quest));
    EXPECT_EQ(host.questCombo, 1);
    Solve(Line(3 - quest));
    EXPECT_EQ(host.questCombo, 0);
    EXPECT_EQ(host.score, 0);

    GamePlayInfo::RoomId = 13;
    GamePlayInfo::LoadP20Progress();
    EXPECT_TRUE(GamePlayInfo::GetSaveQuestBlock().empty());
}

}  // namespace
