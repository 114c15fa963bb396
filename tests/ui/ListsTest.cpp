/*
 * Drives the scrolling lists through templates built from text and checks which items their cells
 * show, where the cells stand and how many are made. C2ScrollRectTest records the slots that the
 * list last drew and moves it with drags of a known length. The other tests scroll content
 * directly and collect the numbers passed to the fill callbacks, which shows that a few cells are
 * reused for many items.
 */
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "ui/lists/C2ScrollRect.h"
#include "ui/lists/DynamicScrollView.h"
#include "ui/lists/InfiniteScroll.h"
#include "ui/lists/ScrollHorizontalGroup.h"

namespace {

class C2ScrollRectTest : public EngineTest {
protected:
    // The attributes go into the tag last, so a test can add carousel or snap to the common setup.
    // drawCall has to be set before SetItems, because the first window is read from shown without
    // another draw being asked for.
    void Make(int count, int height, std::string_view attributes = "") {
        list = Templates::FromText(fmt::format(R"(
            <C2ScrollRect size="200 {}" scrollDir="vertical" invert="true" useButtonEvent="true" {}>
              <Node name="content"><Button size="99"/></Node>
            </C2ScrollRect>)",
                                               height, attributes))
                   ->Get<C2ScrollRect>();
        items.resize(count);
        // Each draw replaces the whole window; -1 stands for a slot with no item.
        list->drawCall = [this](const std::vector<int>& slots) { shown = slots; };
        list->SetItems(items, true);
    }
    // A positive distance moves on through the list, a negative one back towards its start.
    void Pull(float distance) { list->OnDrag({.delta = {0, distance}}); }
    float Offset() const { return list->node->Find("content")->Position().y; }

    C2ScrollRect* list = nullptr;
    std::vector<char> items;
    std::vector<int> shown;
};

TEST_F(C2ScrollRectTest, TheWindowShiftsByLinesAndStopsAtBothEnds) {
    Make(10, 400);
    EXPECT_EQ(shown, (std::vector{-1, 0, 1, 2, 3, 4}));
    Pull(-50);
    EXPECT_EQ(Offset(), 0);
    Pull(250);
    // A line takes 100 units, so a pull of 250 shifts the window by two lines and leaves 50 as the
    // offset.
    EXPECT_EQ(shown, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Offset(), 50);
    Pull(5000);
    // The far end is six lines and 1 unit from the start, and the rest of the 5000 is dropped.
    EXPECT_EQ(shown, (std::vector{5, 6, 7, 8, 9, -1}));
    EXPECT_EQ(Offset(), 1);
}

TEST_F(C2ScrollRectTest, MoveCentresAnItemAndSlotsReportTheirItems) {
    Make(30, 500);
    std::vector<int> clicked;
    list->clickCall = [&](int index) { clicked.push_back(index); };
    for (int item : {0, 9, 29}) {
        list->Move(item);
        Tap(Vec2(0));
    }
    EXPECT_EQ(clicked, (std::vector{6, 24}));
}

TEST_F(C2ScrollRectTest, ACarouselWrapsAndAFlickSnapsOneLine) {
    Make(5, 300, R"(carousel="true" snap="true")");
    // 20 units are well short of half a line, so it is the speed of a two-frame drag that turns
    // the list. It goes back from item 0 and wraps to 4.
    Drag({0, 0}, {0, -20}, 2);
    RunFor(3);
    EXPECT_EQ(list->StandIndex(), 4);
    EXPECT_EQ(shown, (std::vector{3, 4, 0, 1, 2}));
    EXPECT_EQ(Offset(), 0);
}

TEST_F(C2ScrollRectTest, TheScalersRatioDividesADrag) {
    // 720 x 2048 pixels on the 576 x 1024 canvas: 1.25 pixels a unit across, 2 up.
    const Vec2i screen = Screen::resolution;
    Screen::resolution = {720, 2048};
    // The ratio is a plain linear blend: halfway between 1.25 and 2 is 1.625. A match of 3 counts
    // as 1 and gives 2, so the pull of 10 moves the list by 5.
    for (const auto [match, ratio] : {std::pair{0.f, 1.25f}, {0.5f, 1.625f}, {3.f, 2.f}}) {
        Make(10, 400);
        list->SetResolutionRatio(CanvasScaler{.matchWidthOrHeight = match});
        Pull(10);
        EXPECT_FLOAT_EQ(Offset(), 10 / ratio) << match;
    }
    // The resolution is shared by all tests, so it must be put back.
    Screen::resolution = screen;
}

using ListsTest = EngineTest;
using ListsTest = EngineTest;

// Claims only indices 0 to 4 and writes the index into the node's name, where the test can read
// it.
struct OneOfFiveCells : Component, IScrollGroupItem {
    bool CompareActive(int index) override { return index < 5; }
    void SetItem(int index) override { node->name = std::to_string(index); }
};
REGISTER_COMPONENT(OneOfFiveCells);

TEST_F(ListsTest, ARowOfCellsFillsThoseInUseAndHidesTheRest) {
    auto* list = Templates::FromText(R"(
        <ListView size="300">
          <ScrollHorizontalGroup size="100"><Repeat count="3"><OneOfFiveCells/></Repeat></ScrollHorizontalGroup>
        </ListView>)")
                     ->Get<ListView>();
    list->Setup(2);
    const Node* secondRow = list->Items()[1]->node;
    // With three cells to a row, the second row holds 3, 4 and 5; index 5 is refused, so its cell
    // is hidden.
    EXPECT_EQ(secondRow->ChildAt(1)->name, "4");
    EXPECT_FALSE(secondRow->ChildAt(2)->ActiveSelf());
}

TEST_F(ListsTest, InfiniteScrollMovesCellsFromEndToEnd) {
    auto* list = Templates::FromText(R"(
        <ScrollView size="400" movement="unrestricted">
          <InfiniteScroll name="content"><Node name="itemPrototype" size="100"/></InfiniteScroll>
        </ScrollView>)")
                     ->GetInChildren<InfiniteScroll>();
    std::vector<int> reported;
    list->onUpdateItem.Add(list, [&](int number, Node*) { reported.push_back(number); });
    list->Setting(50);
    // Cell n stands at -10 - 110 * n, so the last of the six first cells, number 5, is at -560.
    // The listener is already attached, yet it hears nothing of this first fill.
    EXPECT_EQ(list->itemList.back()->Position().y, -560);

    list->node->SetY(445);
    Step();
    // Three cells go from the front to the back, and number 8 lands at -10 - 880 = -890.
    EXPECT_EQ(reported, (std::vector{6, 7, 8}));
    EXPECT_EQ(list->itemList.back()->Position().y, -890);

    // Setting a new count while scrolled neither moves the cells nor reports them again.
    list->Setting(49);
    EXPECT_EQ(list->itemList.back()->Position().y, -890);
    list->node->SetY(-300);
    Step();
    // The cells return in falling order and stop at 0, though the content is pulled 300 units past
    // its start.
    EXPECT_EQ(reported, (std::vector{6, 7, 8, 2, 1, 0}));
    // Six cells and the prototype.
    EXPECT_EQ(list->node->ChildCount(), 7);
}

TEST_F(ListsTest, DynamicScrollViewKeepsCellsOnlyOnVisibleItems) {
    auto* view = Templates::FromText(R"(
        <DynamicScrollView size="300 450"><Node name="itemTemplate" size="300 100"/></DynamicScrollView>)")
                     ->Get<DynamicScrollView>();
    int count = 10'000;
    int made = 0;
    std::vector<int> filled;
    view->SetItemCountFunc([&] { return count; });
    view->SetInitFunc([&](Node*) { ++made; });
    view->SetUpdateFunc([&](int index, Node*) { filled.push_back(index); });
    // Updates that are not immediate are merged: three requests fill items 0 to 4 just once.
    for (int i = 0; i < 3; ++i) view->UpdateData(false);
    Step(2);
    view->SetContentAnchoredPosition({0, 100});
    view->SetContentAnchoredPosition({0, 5000});
    // The last possible offset: 10,000 items of 100 units less the view's 450. The view then
    // begins halfway through item 9995.
    view->SetContentAnchoredPosition({0, 999'550});
    EXPECT_EQ(filled, (std::vector{0, 1, 2, 3, 4, 5, 50, 51, 52, 53, 54, 9995, 9996, 9997, 9998, 9999}));
    // Even the jumps make no new cells, because those that leave the view are filled again.
    EXPECT_EQ(made, 5);
    EXPECT_EQ(view->Content()->ChildCount(), 5);

    // The count shrinks while the view stands at the far end, so it has to come back to items that
    // still exist.
    count = 3;
    view->UpdateData(true);
    RunFor(2);
    EXPECT_EQ(view->Content()->ChildCount(), 3);
    EXPECT_EQ(view->Content()->ChildAt(0)->WorldRect().min.x, -150);
}

TEST_F(ListsTest, DynamicScrollViewsPoolKeepsNoMoreThanItsSize) {
    auto* view = Templates::FromText(R"(
        <DynamicScrollView size="300 450" poolSize="2"><Node name="itemTemplate" size="300 100"/></DynamicScrollView>)")
                     ->Get<DynamicScrollView>();
    int made = 0;
    view->SetItemCountFunc([] { return 100; });
    view->SetInitFunc([&](Node*) { ++made; });
    view->UpdateData(true);
    EXPECT_EQ(made, 5);

    // A jump frees all five cells: two wait in the pool, three are parked for good.
    for (const float y : {5000.f, 0.f}) view->SetContentAnchoredPosition({0, y});
    EXPECT_EQ(made, 5 + 3 + 3);
    EXPECT_EQ(view->Content()->ChildCount(), 5);
}

TEST_F(ListsTest, DynamicScrollViewWrapsAfterTheItemThatCrossesTheEdge) {
    auto* view = Templates::FromText(R"(
        <DynamicScrollView size="350" layoutType="horizontal-then-vertical"><Node name="itemTemplate" size="100"/>
        </DynamicScrollView>)")
                     ->Get<DynamicScrollView>();
    view->SetItemCountFunc([] { return 5; });
    view->UpdateData(true);
    // Item 3 begins at 300, inside the 350 wide view, and stays in the row though it ends at 400.
    // Item 4 would begin beyond the edge, so it starts the next row.
    EXPECT_EQ(view->GetItemLocalRect(3), (Rect{{300, -100}, {400, 0}}));
    EXPECT_EQ(view->GetItemLocalRect(4), (Rect{{0, -200}, {100, -100}}));
}

}  // namespace
