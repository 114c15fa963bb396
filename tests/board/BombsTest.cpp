/*
 * Checks bomb areas, the odds of each kind, and what a blast does to lines, coins, drawn paths and
 * other bombs. A test begins a board, sets off an area straight through the bomb rules or solves
 * lines, then reads the model and the counting host. Where a bomb is in flight, display.Arrive()
 * lands it, so whatever a test does before that call happens during the flight.
 */
#include <set>

#include "tests/board/BoardRulesTest.h"

namespace {

using enum BombType;

class BombsTest : public BoardRulesTest {
protected:
    // Needs no bomb on the board: the area of a single kind is centred on the cell and may hang
    // over the edge.
    void Blast(BombType type, Coordinate cell) { board.bombs.BombAction(cell, GetBombArea({type})); }
};

TEST_F(BombsTest, AreasHaveTheirSizesInEitherOrder) {
    const std::pair<BombRecipe, size_t> sizes[]{
        {{Horizontal}, 5},
        {{Vertical}, 5},
        {{ThreeArea}, 9},
        {{FiveArea}, 25},
        {{Horizontal, Horizontal}, 35},
        {{Vertical, Horizontal}, 33},
        {{ThreeArea, Horizontal}, 31},
        {{FiveArea, Horizontal}, 59},
        {{Vertical, Vertical}, 35},
        {{ThreeArea, Vertical}, 31},
        {{FiveArea, Vertical}, 59},
        {{ThreeArea, ThreeArea}, 37},
        {{FiveArea, ThreeArea}, 57},
        {{FiveArea, FiveArea}, 97},
    };
    for (const auto& [recipe, size] : sizes) EXPECT_EQ(GetBombArea(recipe).size(), size);
    // Areas are offsets from the centre, and their order counts too: the vertical one starts at
    // its upper end.
    EXPECT_EQ(GetBombArea({Vertical}).front(), Coordinate(0, 2));
}

TEST_F(BombsTest, LaterStagesBringMoreKinds) {
    const std::pair<int, std::set<BombType>> kinds[]{
        {10019, {ThreeArea}},
        {10020, {Horizontal, ThreeArea}},
        {10099, {Horizontal, Vertical, ThreeArea}},
        {10100, {Horizontal, Vertical, ThreeArea, FiveArea}},
    };
    for (const auto& [stage, expected] : kinds) {
        std::set<BombType> drawn;
        // The rarest kind here has a share of 0.1, so 200 draws miss it with a chance of 0.9^200,
        // under one in a billion.
        for (int i = 0; i < 200; ++i) drawn.insert(BombRules::GetRandomBombType(stage));
        EXPECT_EQ(drawn, expected) << stage;
    }
}

// Shares add up along the roll. At stage 10100 the bounds are 0.2, 0.5, 0.6 and 1, so 0.51 passes
// the first two and gives ThreeArea. Rolls sit just beside a bound to keep clear of float
// rounding, and a roll of exactly 1 falls back to ThreeArea.
TEST_F(BombsTest, EachKindTakesItsShareOfTheRollInTheTablesOrder) {
    // Each row: the stage, then rolls with the kind they give.
    const std::tuple<int, std::vector<std::pair<float, BombType>>> rows[]{
        {10100,
         {{0, Horizontal},
          {0.19f, Horizontal},
          {0.21f, Vertical},
          {0.49f, Vertical},
          {0.51f, ThreeArea},
          {0.59f, ThreeArea},
          {0.61f, FiveArea},
          {0.99f, FiveArea},
          {1, ThreeArea}}},
        {10099, {{0.29f, Horizontal}, {0.31f, Vertical}, {0.79f, Vertical}, {0.81f, ThreeArea}, {0.99f, ThreeArea}}},
        {10040, {{0.29f, Horizontal}, {0.31f, Vertical}, {0.81f, ThreeArea}}},
        {10039, {{0.59f, Horizontal}, {0.61f, ThreeArea}, {0.99f, ThreeArea}}},
        {10020, {{0.59f, Horizontal}, {0.61f, ThreeArea}}},
        {10019, {{0, ThreeArea}, {0.5f, ThreeArea}, {1, ThreeArea}}},
    };
    for (const auto& [stage, rolls] : rows) {
        for (const auto& [roll, kind] : rolls)
            EXPECT_EQ(BombRules::BombTypeFor(stage, roll), kind) << stage << " " << roll;
    }
}

TEST_F(BombsTest, ABlastCompletesWhatItCoversAndTheStubsThatItLeaves) {
    Begin(Rows(5, 1), kItemStage);
    Blast(Vertical, {2, 0});
    // The covered cell 20 and the stubs 00-10 and 30-40 each count as one.
    EXPECT_EQ(host.combo, 3);
    EXPECT_TRUE(host.cleared);
}

TEST_F(BombsTest, EachPieceOfABlastCountsAsALineForTheComboAndTheCoins) {
    Begin(Rows(5, 8));
    board.blocks.MakeSpecialBlock_Single();
    std::vector<SpecialBlock*> beyond;  // the coins on lines that the blast does not reach
    for (SpecialBlock* coin : model.hartCoinBlocks) {
        coin->remainCount = 20;
        if (coin->Coor.y > 2) beyond.push_back(coin);
    }
    // Without this, the last loop could pass by checking no coin at all.
    ASSERT_FALSE(beyond.empty());

    Blast(Vertical, {2, 0});
    EXPECT_EQ(host.combo, 9) << "three lines, each cut in three";
    EXPECT_EQ(host.remaining, 5);
    // 20 less the nine pieces: coins far from the blast count down as well.
    for (const SpecialBlock* coin : beyond) EXPECT_EQ(coin->remainCount, 11);
}

TEST_F(BombsTest, ThePiecesOfACutLineCanBeDrawnWhateverLayOnIt) {
    Begin(Rows(9, 5), kItemStage);
    BombBlock& bomb = board.bombs.PlaceBomb(Line(1), {3, 1}, ThreeArea);
    Draw("00 10 20 30 31 32");
    // Column 4 is hit from row 1 up, which leaves cells 0 to 3 and 5 to 8 of four lines. With the
    // untouched row 0 that makes nine lines. Cell 31 is now the end of a piece of four, so the
    // bomb has to move off it to 21.
    Blast(Vertical, {4, 3});

    EXPECT_EQ(Line(0).draws, Path("00 10 20 30")) << "it ran over what is now an end";
    EXPECT_EQ(bomb.Coor, Coordinate(2, 1));
    EXPECT_EQ(model.Pixel({2, 1})->block, &bomb);
    EXPECT_EQ(model.Pixel({3, 1})->pointBlock->number, 4);
    EXPECT_EQ(host.remaining, 9);

    // Centred below the board, the area reaches only row 0.
    Blast(Vertical, {4, -2});
    EXPECT_EQ(model.Pixel({1, 0})->lineNode, nullptr) << "its own path goes with a cut line";
    // Cutting row 0 turns nine lines into ten, hence ten tries.
    for (int tries = 0; tries < 10 && !host.cleared; ++tries) Solve(*model.remainNodes.front());
    EXPECT_TRUE(host.cleared);
    EXPECT_THAT(board.bombs.bombQueue, testing::Contains(&bomb));
}

TEST_F(BombsTest, BombsWithinReachOfEachOtherChainOnceAndNeverCombine) {
    Begin(Rows(7, 5), kItemStage);
    BombBlock& near = board.bombs.PlaceBomb(Line(1), {2, 1}, ThreeArea);
    BombBlock& next = board.bombs.PlaceBomb(Line(2), {3, 2}, ThreeArea);
    BombBlock& far = board.bombs.PlaceBomb(Line(4), {5, 4}, ThreeArea);
    // The area around 10 covers near, and near's own area covers next. Next reaches back to near,
    // which must not be queued twice, and its columns 2 to 4 stop short of far.
    board.bombs.FindChainBomb({1, 0}, GetBombArea({ThreeArea}));
    EXPECT_THAT(board.bombs.chainBombQueue, testing::ElementsAre(&near, &next));

    EXPECT_EQ(board.bombs.BombCombineCheck(far.Coor), &far);
    // A bomb already queued in the chain is no longer offered for combining.
    EXPECT_EQ(board.bombs.BombCombineCheck(near.Coor), nullptr);
    EXPECT_EQ(far.bombState, BombState::None);
}

TEST_F(BombsTest, TheTenthComboDropsABombThatIsCollectedIfItsLineWasQuicker) {
    Begin(Rows(5, 4), kItemStage);
    host.combo = 9;
    Solve(Line(0));
    ASSERT_TRUE(model.remainNodes.front()->effectWating);
    // The bomb is still on its way to this line, so it has to be collected on arrival rather than
    // placed on a finished line.
    Solve(*model.remainNodes.front());
    display.Arrive();
    EXPECT_EQ(board.bombs.bombQueue.size(), 1u);
}

TEST_F(BombsTest, ABombFlyingToALineThatIsCutLandsOnItsPiece) {
    Begin(Rows(9, 1), kItemStage);
    board.bombs.MakeBombBlock(Line(0));
    Blast(Vertical, {4, 0});
    display.Arrive();
    while (!host.cleared) Solve(*model.remainNodes.front());
    EXPECT_EQ(board.bombs.bombQueue.size(), 1u);
}

}  // namespace
