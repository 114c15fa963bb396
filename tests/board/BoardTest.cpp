/*
 * Plays the whole board inside the lobby's scene: finger and wheel events are posted at canvas
 * positions, time is stepped by hand, and the tests read the lines, the look of the cells, the
 * camera and the requests that reached the test host. Begin has to come first in a test and may be
 * called again for another picture. Replies to item uses are handed to the board by the tests
 * themselves, so they can come late or not at all.
 */
#include "board/Board.h"
#include "board/input/BombControl.h"
#include "data/DataMgr.h"
#include "engine/graphics/Renderer.h"
#include "tests/board/TestHost.h"
#include "tests/support/LobbyUITest.h"

namespace {

class BoardTest : public LobbyUITest {
protected:
    BoardTest() {
        UserInfo::ResetForNewRun();
        DataMgr::Instance();
        board->host = &host;
    }
    // The control type lives in static user data, which outlasts the fixture: left on Stick, it
    // would change how the next test's fingers are read.
    ~BoardTest() override { UserInfo::localData.ctrlType = LocalData::ControlType::Hand; }

    void Begin(const FrameData& picture, int stage = 5) {
        SelectStage(stage);
        board->Init(200, 100);
        board->StartGame(picture);
        board->DrawPoints();
        board->SetInputEnabled(true);
        host.remaining = picture.AllLineCount();
    }

    // Worked out from the camera as it stands at the call, so the same cell gives another position
    // after a zoom or a pan. Tests keep an earlier result to measure how far the view has moved.
    Vec2 At(int x, int y) const { return board->CellToCanvas({x, y}); }
    LineNode& Line(int index) const { return *board->model.lineNodes.at(index); }
    CellLook::Kind LookAt(int x, int y) const { return board->model.Look({x, y}).kind; }

    // Both events are posted before the one step, so the board meets the two fingers in the same
    // frame.
    void Fingers(TouchPhase phase, Vec2 first, Vec2 second) {
        Input::Post(Input::FingerEvent{0, phase, first});
        Input::Post(Input::FingerEvent{1, phase, second});
        Step();
    }

    // Replaces the whole list of items. The 99 free uses keep the stock from running out before
    // the limit under test is reached.
    void GiveItem(int itemID) { UserInfo::useInGameItems = {{.itemID = itemID, .freeCount = 99}}; }

    TestHost host;
    Board* board = Templates::Instantiate<Board>("board/Board");
    // Taken from the board, so it has to be declared after it.
    BoardCamera& camera = *board->camera;
};

TEST_F(BoardTest, ThePathFollowsInTheSameFrameAndTheLineKnitsItselfIn) {
    Begin(Rows(8, 8));
    Finger(TouchPhase::Began, At(0, 0));
    Finger(TouchPhase::Moved, At(5, 0));
    // The finger jumped from cell 0 to cell 5 in one event, and the path filled in the four
    // between: six cells.
    EXPECT_EQ(Line(0).draws.size(), 6u);

    Finger(TouchPhase::Moved, At(7, 0));
    RunFor(0.3f);
    // Knitting runs back from the end where the finger is, so at 0.3 seconds the last cell is done
    // and the first is still plain.
    EXPECT_EQ(LookAt(7, 0), CellLook::Kind::Knit);
    EXPECT_EQ(LookAt(0, 0), CellLook::Kind::Plain);
    RunFor(1.4f);
    EXPECT_EQ(LookAt(0, 0), CellLook::Kind::Knit);
}

TEST_F(BoardTest, APathUndoneWhileItIsKnittedStaysUndone) {
    Begin(Rows(8, 8), 20005);
    Drag(At(0, 0), At(7, 0), 2);
    Drag(At(7, 0), At(0, 0), 2);
    // Longer than the 1.7 seconds in which the test above sees a line of this length knitted, so a
    // knit left running would show.
    RunFor(2);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(LookAt(x, 0), CellLook::Kind::Open) << x;
}

TEST_F(BoardTest, TheGroundDeepensRowByRowInTheStagesColour) {
    Begin(Picture(3, 2, {"00 10"}), 5);  // the sixth stage is green
    const auto expectNear = [](Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    };
    // Both cells lie off the line and show the ground. From row 1 to row 0 only red changes, by
    // 0.018, far more than the tolerance.
    expectNear(board->model.Look({2, 1}).color, {0.887f, 1, 0.537f, 1});
    expectNear(board->model.Look({2, 0}).color, {0.869f, 1, 0.537f, 1});
}

TEST_F(BoardTest, TheCameraKeepsToItsLimits) {
    Begin(Rows(10, 30));
    // The 30 rows of 0.32 make 9.6, and the size is half the height shown: 4.8. With the whole
    // picture in view there is nowhere to move, so the camera stays at the centre.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.8f);
    camera.Move({1, 1});
    EXPECT_EQ(camera.position, Vec2(0));
    EXPECT_FLOAT_EQ(camera.PickRadius(), 0.48f);

    camera.SetCameraSize(0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4 * 0.32f * camera.blockAspectRatio());
    EXPECT_FLOAT_EQ(camera.PickRadius(), 0.253f);

    for (const int side : {10, 4}) {
        Begin(Rows(side, side));
        EXPECT_FLOAT_EQ(camera.PickRadius(), 0.253f);
    }
    // Speaks of the 4 x 4 board, the last that the loop began.
    EXPECT_GT(camera.orthographicSize, camera.orthographicSizeMax) << "the lower limit wins";
}

TEST_F(BoardTest, TheWheelZoomsAboutThePointerAndOnlyAnIdleDragPans) {
    Begin(Rows(40, 40));
    const Vec2 pointer = At(12, 25);
    Input::Post(Input::WheelEvent{pointer, 6});
    Step();
    EXPECT_LT(camera.orthographicSize, camera.orthographicSizeMax * 0.7f);
    EXPECT_LT(glm::distance(At(12, 25), pointer), 0.1f);

    // The cell under the pointer is inside a row, not at its end, so the drag starts no line and
    // pans.
    Drag(pointer, pointer + Vec2(0, -100));
    EXPECT_NEAR(At(12, 25).y, pointer.y - 100, 1);

    Begin(Picture(40, 40, {"55 65 75"}));
    camera.SetCameraSize(0);
    camera.position = board->model.CoordinateToPosition({5, 5});
    const Vec2 before = camera.position;
    // This drag starts on the end of the only line and runs one cell past its other end: it has to
    // solve the line and leave the camera where it was.
    Drag(At(5, 5), At(8, 5));
    EXPECT_TRUE(host.cleared);
    EXPECT_EQ(camera.position, before);
}

TEST_F(BoardTest, TheViewScrollsAlongWithAPathAtItsEdge) {
    Begin(Rows(40, 40));
    camera.SetCameraSize(0);
    // Far more than the picture's width of 40 x 0.32 = 12.8, so the limit stops the camera at the
    // left edge.
    camera.Move({-99, 0});
    Finger(TouchPhase::Began, At(0, 20));
    Finger(TouchPhase::Moved, At(7, 20));
    const float atEdge = At(7, 20).x;
    // The finger rests here; the view has to go on scrolling without any new event.
    RunFor(1);
    EXPECT_LT(At(7, 20).x, atEdge - 20);
    EXPECT_GT(At(7, 20).x, 150) << "it stops once the cursor has left the edge";
}

TEST_F(BoardTest, TwoFingersPinchOrPanAndEndTheDrawing) {
    Begin(Rows(40, 40));
    Input::SetMultiTouch(true);
    const Vec2 first = At(0, 20);
    Fingers(TouchPhase::Began, first, {0, 0});
    Fingers(TouchPhase::Moved, first - Vec2(2, 0), {200, 0});
    // The first finger began on the end of a line, and the second has to end that drawing.
    EXPECT_FALSE(board->dragInfo.nowNode);
    const float zoomed = camera.orthographicSize;
    EXPECT_LT(zoomed, camera.orthographicSizeMax);

    // Both fingers go up by 50, while the first also goes back the 2 it went aside, so their
    // distance changes slightly. The size must stay exactly as it was all the same: fingers that
    // move together only pan.
    Fingers(TouchPhase::Moved, first + Vec2(0, 50), {200, 50});
    EXPECT_EQ(camera.orthographicSize, zoomed);
    EXPECT_LT(camera.position.y, 0);
}

TEST_F(BoardTest, TheStickWalksASelectedLine) {
    UserInfo::localData.ctrlType = LocalData::ControlType::Stick;
    Begin(Rows(4, 4));
    Tap(At(0, 1));
    Finger(TouchPhase::Began, {0, 0});
    // A push of 25 has to leave the line at its first cell, while the 35 below walks it to the
    // end: the stick's threshold lies between them.
    Finger(TouchPhase::Moved, {25, 0});
    RunFor(0.5f);
    EXPECT_EQ(Line(1).draws.size(), 1u);
    Finger(TouchPhase::Moved, {35, 0});
    RunFor(1);
    EXPECT_TRUE(Line(1).success);
}

TEST_F(BoardTest, EachBombIsAimedByAPressAndGoesOffOnRelease) {
    for (const BombType type : {BombType::Horizontal, BombType::Vertical, BombType::ThreeArea, BombType::FiveArea}) {
        Begin(Rows(13, 13), 10005);
        board->bombs.PlaceBomb(Line(0), {1, 0}, type);
        Drag(At(0, 0), At(12, 0));
        Drag(At(0, 3), At(6, 6));
        EXPECT_FALSE(host.playing);
        RunFor(2);
        EXPECT_TRUE(host.playing);
        for (const Coordinate offset : GetBombArea({type})) {
            EXPECT_TRUE(board->model.Pixel(Coordinate(6, 6) + offset)->IsSuccess());
        }
        EXPECT_FALSE(board->model.Pixel({0, 3})->IsSuccess());
        EXPECT_FALSE(board->bombControl->IsBombReady());
        EXPECT_THAT(host.autoLineCounts, testing::Contains(1)) << "the blast counts its pieces down";
        EXPECT_THAT(host.autoLineCounts, testing::Each(testing::Ge(0)));
        host.autoLineCounts.clear();
    }
}

TEST_F(BoardTest, ABombOnABombClearsTheirJointAreaAndSetsOffOthers) {
    Begin(Rows(15, 15), 10005);
    board->bombs.PlaceBomb(Line(0), {1, 0}, BombType::ThreeArea);
    board->bombs.PlaceBomb(Line(7), {7, 7}, BombType::ThreeArea);
    board->bombs.PlaceBomb(Line(10), {7, 10}, BombType::Vertical);
    Drag(At(0, 0), At(14, 0));
    // Cell (4, 7) is three cells from the bomb tapped, and (7, 12) is in the column of the
    // vertical bomb at (7, 10), which the joint blast has to set off.
    Tap(At(7, 7));
    RunFor(6);
    EXPECT_TRUE(board->model.Pixel({4, 7})->IsSuccess());
    EXPECT_TRUE(board->model.Pixel({7, 12})->IsSuccess());
    EXPECT_TRUE(host.playing);
}

TEST_F(BoardTest, TheAutoDrawerAsksForAUseACellOfThePickedLine) {
    Begin(Rows(6, 6), 7003);
    GiveItem(ItemID::InItem_Bigstage_AutoDrawer);
    board->items.OnItemButtonUp_AutoDrawer();
    Tap(At(5, 2));
    // One use for each of the line's six cells, asked for in a single request.
    EXPECT_EQ(host.requestedUses, std::vector{6});

    board->items.ReceiveStageItemUse(ItemID::InItem_Bigstage_AutoDrawer, 6);
    // The line counts as solved as soon as the reply comes, while its cells change their look
    // later, when the trail reaches them.
    EXPECT_TRUE(Line(2).success);
    Step(10);
    EXPECT_EQ(LookAt(5, 2), CellLook::Kind::Plain) << "the trail is still on its way";
    RunFor(2.5f);
    EXPECT_EQ(LookAt(0, 2), CellLook::Kind::Knit);
}

TEST_F(BoardTest, HintsShowThreeLinesAtATimeAndNineTimesAtMost) {
    Begin(Rows(3, 40), 20005);
    GiveItem(ItemID::InItem_Linestage_Hint);
    for (size_t press = 1; press <= 10; ++press) {
        board->items.OnItemButtonUp_Hint();
        // A reply is given only where the press asked for a use. The tenth asks for none, so 9 x 3
        // = 27 lines have their hint, and 13 of the 40 are left to show that it was not the lines
        // that ran out.
        if (host.requestedUses.size() == press) board->items.ReceiveStageItemUse(ItemID::InItem_Linestage_Hint, 1);
    }
    EXPECT_EQ(std::ranges::count_if(board->model.lineNodes, &LineNode::hintShown), 27);
}

TEST_F(BoardTest, TearDownLeavesNothingOfALessonOrAnAttackAndALateReplyIsStillBooked) {
    Begin(Rows(6, 6), 10005);
    board->bombs.MakeBombBlock(Line(0));
    board->tutorial.touchBan = board->markers.guideOff = board->markers.hideNumber = true;
    board->TearDown();
    EXPECT_FALSE(board->tutorial.touchBan || board->markers.guideOff || board->markers.hideNumber);

    GiveItem(ItemID::InItem_2_Time);
    UserInfo::AddItem(MakeItem(ItemID::InItem_2_Time, 3));
    const int owned = UserInfo::GetItemCnt(ItemID::InItem_2_Time);
    google::protobuf::RepeatedPtrField<ItemContent> cost;
    cost.Add(MakeItem(ItemID::InItem_2_Time, -1));
    // The reply comes after TearDown, and the item it cost still has to leave the stock.
    board->items.ReceiveStageItemUse(MakeItem(ItemID::InItem_2_Time, 1), cost);
    RunFor(2);
    EXPECT_EQ(UserInfo::GetItemCnt(ItemID::InItem_2_Time), owned - 1);
    EXPECT_EQ(host.time, 60);
}

TEST_F(BoardTest, AUseFromStockLowersTheSlotAndOneBoughtWithBeadsLeavesIt) {
    const struct {
        std::vector<std::pair<int, int>> changes;
        int left;
    } cases[] = {
        {{{ItemID::InItem_2_Time, -1}}, 1},
        {{{ItemID::Beads, -6}, {ItemID::InItem_2_Time, 1}, {ItemID::InItem_2_Time, -1}}, 2},
    };
    // The changes to the item add up: -1 takes the slot from 2 to 1, while the one bought adds 1
    // and takes 1, which leaves 2.
    Begin(Rows(6, 6));
    for (const auto& [changes, left] : cases) {
        UserInfo::useInGameItems = {{.itemID = ItemID::InItem_2_Time, .haveCount = 2}};
        google::protobuf::RepeatedPtrField<ItemContent> reply;
        for (const auto& [id, number] : changes) reply.Add(MakeItem(id, number));
        board->items.ReceiveStageItemUse(MakeItem(ItemID::InItem_2_Time, 1), reply);
        EXPECT_EQ(UserInfo::useInGameItems[0].haveCount, left) << changes.size();
    }
}

TEST_F(BoardTest, TheLargestBoardTakesAFewBatchesAndNoNodes) {
    // Counted when the board already stands, so what is measured is what a picture of 64 x 64 =
    // 4096 cells adds: no node at all.
    const size_t nodes = Node::LiveCount();
    Begin(Rows(64, 64));
    Step();
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_LT(Renderer::Measure(Scenes::Root()).drawCalls, 10);
}

}  // namespace
