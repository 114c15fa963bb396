/*
 * Saves progress to files, reopens the board and checks what comes back, for special stages and
 * for the line world. Calling a Begin helper a second time stands for leaving the stage and
 * returning: the board starts new, then the snapshot is loaded over it. Damaged copies of a good
 * file must restore nothing.
 */
#include "engine/storage/Files.h"
#include "tests/board/BoardRulesTest.h"

namespace {

class SnapShotTest : public BoardRulesTest {
protected:
    static Bytes Read(const std::string& name) { return Files::Read(SnapShot::PathOf(name)).value(); }
    static void Write(const std::string& name, const Bytes& bytes) { Files::Write(SnapShot::PathOf(name), bytes); }

    void BeginSpecial() {
        Begin(rows, kSpecialStage);
        special.LoadSnapShot(kSpecialStage, &rows);
        // An empty list means that nothing was restored, so a new record with one state per line
        // is saved.
        if (!special.lineState.empty()) return;
        special.lineState.resize(rows.lineDatas.size());
        special.Save();
    }

    void BeginLines(int stage = kLineStage) {
        Begin(pair, stage);
        board.lineModeSnapShot.LoadSnapShot(stage, &pair);
        // The file is read first, and only then are its paths laid on the board, which must have
        // begun.
        board.lineMode.LoadSnapShot();
    }

    const FrameData rows = Rows(3, 30);
    const FrameData pair = Picture(5, 2, {"00 10 20", "01 11 21 31 41"});
    GameSnapShot& special = board.gameSnapShot;
};

TEST_F(SnapShotTest, ASpecialStageKeepsItsLinesAndTimeUntilItIsCleared) {
    BeginSpecial();
    Solve(Line(4));
    // The time is added before the second line is solved, so the save made by solving includes it;
    // 16.66 ms rounds to 17.
    special.AddTime(0.01666f);
    Solve(Line(9));
    const Bytes file = Read("7003");
    ASSERT_EQ(file.size(), 132u);
    EXPECT_EQ((Bytes{file[0], file[2], file[4], file[28], file[48]}), (Bytes{30, 9, 17, 1, 1}));

    BeginSpecial();
    EXPECT_FLOAT_EQ(special.GetProgress(), 2 / 30.f);
    special.ClearDrawLine();
    // Clearing drops the progress at once, but the time can still be read until the next load.
    EXPECT_EQ(special.playTime, 17);
    BeginSpecial();
    EXPECT_EQ(special.GetProgress(), 0);
    EXPECT_EQ(special.playTime, 0);
}

TEST_F(SnapShotTest, ADamagedSpecialFileStartsAfresh) {
    BeginSpecial();
    Solve(Line(4));
    const Bytes good = Read("7003");
    std::vector<Bytes> damaged(4, good);
    damaged[0].pop_back();
    damaged[1][0] = 29;  // the line count
    // Valid lines run from 0 to 29, so 30 is just past the end.
    damaged[2][2] = 30;  // the last line
    damaged[3][14] = 3;  // a block's cell
    for (const Bytes& file : damaged) {
        Write("7003", file);
        special.LoadSnapShot(kSpecialStage, &rows);
        EXPECT_TRUE(special.lineState.empty());
        EXPECT_EQ(special.lastIdx, -1);
    }
}

TEST_F(SnapShotTest, TheLineWorldKeepsTheConnectedPathsOfOneStage) {
    BeginLines();
    Draw("41 01");
    const Bytes file = Read("LM");
    ASSERT_EQ(file.size(), 46u);
    // Cells are kept in the order drawn, as x and y: 41, then 31.
    EXPECT_EQ(Bytes(file.begin() + 28, file.begin() + 36), (Bytes{1, 0, 0, 0, 4, 1, 3, 1}));

    BeginLines();
    EXPECT_EQ(host.remaining, 1);
    EXPECT_EQ(model.Look({2, 1}).kind, CellLook::Kind::Knit);
    Draw("01 11");
    BeginLines();
    EXPECT_EQ(host.remaining, 2) << "it was undone";

    Draw("00 20");
    BeginLines(kLineStage + 1);
    EXPECT_EQ(host.remaining, 2);
}

TEST_F(SnapShotTest, ADamagedLineFileRestoresNothing) {
    BeginLines();
    Draw("00 20");
    const Bytes good = Read("LM");
    const struct {
        size_t offset;
        uint8_t value;
        bool unreadable;
    } damages[]{{4, 2, true}, {20, 99, true}, {24, 0, true}, {20, 4, false}, {21, 1, false}};
    for (const auto& damage : damages) {
        Bytes file = good;
        file[damage.offset] = damage.value;
        Write("LM", file);
        BeginLines();
        EXPECT_EQ(host.remaining, 2) << damage.offset;
        // Some damage is reported as an error, the rest is dropped silently; taking the errors
        // empties the list for the next round.
        EXPECT_EQ(TakeLoggedErrors().size(), damage.unreadable ? 1u : 0u) << damage.offset;
    }
}

}  // namespace
