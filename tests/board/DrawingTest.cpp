/*
 * Drives the drawing rules with strokes written as text and checks the paths, refusals, score and
 * undo that result. Draw makes a whole stroke, while Hold leaves it open so that MoveTo or Drag
 * can carry it on. The first tests use the ordinary rules, the later ones the line world, where a
 * path needs the right length and fitting ends and can be undone. Line(i) is the picture's line i,
 * and the model tells which line holds a cell.
 */
#include "board/view/PathOutline.h"
#include "tests/board/BoardRulesTest.h"

namespace {

using DrawingTest = BoardRulesTest;

TEST_F(DrawingTest, TheRightPathSolvesScoresAndKnitsFromWhereItEnded) {
    Begin(Rows(4, 2));
    Draw("00 10 20 30");
    EXPECT_TRUE(Line(0).success);
    EXPECT_FALSE(model.Pixel({0, 0})->IsPoint());
    EXPECT_EQ(display.knitted, Path("30 20 10 00"));
    EXPECT_EQ(host.score, DataMgr::RuleData.GetDrawPoint(4));
    // The host's clock starts at 60, so anything above it is a bonus for the line.
    EXPECT_GT(host.time, 60);
    EXPECT_FALSE(host.cleared);

    // The pointer jumps three cells, and the cells between must be filled in.
    Draw("31 01");  // one fast stroke
    EXPECT_TRUE(host.cleared);
    EXPECT_EQ(board.tally.comboSuccessCount, 2);
}

TEST_F(DrawingTest, AWrongPathStaysAndCostsComboTimeUntilItIsPulledBack) {
    Begin(Picture(3, 3, {"10 11 21", "00 01 02 12 22"}));
    // Length and both ends are right, but the path takes 11 where the line has 02. It is therefore
    // complete without being a success.
    Draw("00 01 11 12 22");
    EXPECT_FALSE(Line(1).success);
    EXPECT_TRUE(Line(1).complete);
    EXPECT_EQ(Line(1).draws.size(), 5u);
    EXPECT_EQ(host.comboTimeLost, DataMgr::RuleData.comboFaieldRisk);

    // The stroke may start inside the path: going back to 01 drops all that follows and frees
    // those cells for other lines.
    Hold(Path("12 11 01"));
    EXPECT_EQ(Line(1).draws, Path("00 01"));
    EXPECT_FALSE(Line(1).complete);
    EXPECT_EQ(model.Pixel({1, 1})->lineNode, nullptr);
    for (const Coordinate cell : Path("02 12 22")) MoveTo(cell);
    EXPECT_TRUE(Line(1).success);
}

TEST_F(DrawingTest, AShortOrFullPathIsRefused) {
    Begin(Picture(3, 3, {"00 01 11 10", "20 21 22 12 02"}));
    // 10 is the line's other end, but only the second of four cells, so the step is refused and
    // the path stays at 00.
    Hold(Path("00 10"));
    EXPECT_EQ(display.refusals, 1);
    EXPECT_EQ(Line(0).draws, Path("00"));

    // 21 is the fourth cell and uses up the length, which the bubble shows as 0. The step to 22 is
    // the second refusal.
    for (const Coordinate cell : Path("01 11 21 22")) MoveTo(cell);
    EXPECT_EQ(display.refusals, 2);
    EXPECT_EQ(Line(0).draws, Path("00 01 11 21"));
    EXPECT_EQ(board.markers.bubble, (DrawMarkers::Bubble{"0", DrawMarkers::Bubble::Urgency::Full}));
}

TEST_F(DrawingTest, APathYieldsItsCellsToTheLineThatTakesThem) {
    Begin(Rows(5, 3));
    Draw("00 10 11 21");
    Draw("02 12");
    EXPECT_TRUE(Line(0).draws.empty()) << "only one unfinished path stays";

    Draw("00 10 11 21");
    // Forgetting the previous line keeps its unfinished path on the board, so that the next stroke
    // can run into it.
    board.dragInfo.prevNode = nullptr;
    Hold(Path("01 11"));
    EXPECT_EQ(Line(0).draws, Path("00 10"));
    // The cut at 11 also frees 21, which lay beyond it.
    EXPECT_EQ(model.Pixel({2, 1})->lineNode, nullptr);

    Hold(Path("00 10 11 21 22"));
    // Row 1 is completed while row 0 is still being drawn across it, so 11 and everything after it
    // leave the held path.
    board.completion.LineComplete(Line(1), nullptr, 0);
    EXPECT_EQ(Line(0).draws, Path("00 10"));
    MoveTo({4, 0});
    EXPECT_TRUE(Line(0).success) << "the drawing goes on from where the path was cut";
}

TEST_F(DrawingTest, PicksReachForNearbyCells) {
    Begin(Rows(5, 3));
    // With the spacing of 0.32 that the corners in the outline test show, this point is 0.384 from
    // the end 01. A reach of 0.48 finds that end, while 0.253 does not and gives the nearest cell,
    // 11.
    const Vec2 besideEnd = model.CoordinateToPosition({0, 1}) + Vec2(1.2f * BoardModel::pixelSizeWorld, 0);
    EXPECT_EQ(board.puzzleMode.NearbyCoordinate(besideEnd, 0.48f), Coordinate(0, 1));
    EXPECT_EQ(board.puzzleMode.NearbyCoordinate(besideEnd, 0.253f), Coordinate(1, 1));

    Hold(Path("00 10 20 30"));
    board.puzzleMode.Drag(model.CoordinateToPosition({3, 0}) + Vec2(0.1f, 0));
    EXPECT_TRUE(Line(0).success) << "the last end pulls the pointer in";

    Hold(Path("01"));
    // The point lies midway between two diagonal cells, where no straight step leads nearer.
    board.puzzleMode.Drag((model.CoordinateToPosition({1, 1}) + model.CoordinateToPosition({2, 2})) / 2.f);
    EXPECT_EQ(display.refusals, 0) << "a walk toward a corner ends";
}

TEST_F(DrawingTest, ALessonAdmitsOnlyItsCells) {
    Begin(Rows(5, 3));
    board.tutorial.OnTouchDown = [this](const LineNode* line, Coordinate) { return line == &Line(0); };
    board.tutorial.TutorialCoordinate = Line(0).lineData;
    Hold(Path("01"));
    EXPECT_FALSE(board.dragInfo.nowNode);
    // 11 is not among the lesson's cells: the drag is dropped, but the path drawn so far stays.
    Hold(Path("00 10 11"));
    EXPECT_FALSE(board.dragInfo.nowNode);
    EXPECT_EQ(Line(0).draws, Path("00 10"));
}

TEST_F(DrawingTest, TheLineWorldWantsTheRightLengthAndKeepsOneUnfinishedPath) {
    Begin(Rows(3, 2), kLineStage);
    // Both cells are ends, but two cells are too few for lines of three.
    Draw("00 01");
    EXPECT_EQ(display.refusals, 1);
    Draw("00 10 11");
    // Finishing another line removes the open path, so 10 no longer carries any drawing.
    Draw("01 21");
    EXPECT_FALSE(model.Pixel({1, 0})->drawInfo);
    Draw("20 00");
    EXPECT_TRUE(host.cleared);
    EXPECT_EQ(host.score, 0);
}

TEST_F(DrawingTest, InTheLineWorldAnotherLinesEndServesUnlessItsColourDiffers) {
    for (const EdtColor color : {kRed, kBlue}) {
        FrameData picture = Picture(3, 3, {"00 01 02"});
        AddLine(picture, Path("11 21 22"), color);
        Begin(picture, kLineStage);
        // Three cells is the right length, and 11 is an end of the other line, so only the colour
        // decides.
        Draw("00 01 11");
        EXPECT_EQ(host.remaining, color == kRed ? 1 : 2);
    }
}

TEST_F(DrawingTest, AConnectedPathIsUndoneFromEitherEndButNotFromItsMiddle) {
    Begin(Rows(4, 2), kLineStage);
    Draw("00 30");
    Draw("10 20");
    EXPECT_EQ(host.remaining, 1);

    Hold(Path("00 10"));
    EXPECT_EQ(host.remaining, 2);
    // The path is turned round to start at its far end, so that the pulled end is the one being
    // drawn and can be connected again.
    EXPECT_EQ(board.dragInfo.nowDraw->draws, Path("30 20 10"));
    EXPECT_EQ(model.Look({0, 0}).kind, CellLook::Kind::Open);
    MoveTo({0, 0});
    EXPECT_EQ(host.remaining, 1);

    // Pulling one end all the way to the other leaves nothing of the path.
    Draw("00 10 20 30");
    for (const Coordinate cell : Line(0).lineData) EXPECT_FALSE(model.Pixel(cell)->drawInfo);
}

TEST_F(DrawingTest, AnUndoSurvivesAStrayStepAtItsStart) {
    Begin(Picture(4, 3, {"11 21 31", "00 01 02"}), kLineStage);
    Draw("11 31");
    // 01 is off the path; coming back through 11 to 21 must still count as pulling this end.
    Hold(Path("11 01 21"));
    EXPECT_EQ(board.dragInfo.nowDraw->draws, Path("31 21"));
}

TEST_F(DrawingTest, TheUndoLessonGoesOnWhereItWasLetGo) {
    Begin(Rows(4, 2), kLineStage);
    Draw("00 30");
    TutorialHooks& lesson = board.tutorial;
    lesson.TutorialReverseCoordinate = lesson.TutorialReverseReal = Line(0).lineData;
    lesson.TutorialCoorIdx = 4;
    bool undone = false;
    // The list is read inside the callback, so it must already be empty when the callback runs.
    lesson.OnRevertClearLine = [&] { undone = lesson.TutorialReverseCoordinate.empty(); };

    // Only 30 is undone before the stroke strays to 21, so the lesson keeps the other three cells
    // for the next stroke.
    Draw("30 20 21");
    EXPECT_EQ(lesson.TutorialReverseCoordinate, Path("00 10 20"));
    EXPECT_FALSE(undone);
    Draw("20 10 00");
    EXPECT_TRUE(undone);
}

TEST_F(DrawingTest, TheOutlineRunsAroundThePath) {
    Begin(Rows(3, 1));
    // Relative to the centre of the lower left cell, the band reaches 0.13 to each side: the third
    // cell lies at 0.64, which gives 0.77 and 0.51.
    const std::vector<Vec2> expected{{-0.13f, 0.13f}, {0.13f, 0.13f},  {0.77f, 0.13f},
                                     {0.77f, -0.13f}, {0.51f, -0.13f}, {-0.13f, -0.13f}};
    const std::vector<Vec2> outline = PathOutline(model, Path("00 10 20"));
    ASSERT_EQ(outline.size(), expected.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_LT(glm::distance(outline[i] - model.LBCenterPos(), expected[i]), 1e-4f) << i;
    }
}

}  // namespace
