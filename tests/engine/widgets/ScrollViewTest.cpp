/*
 * Drives scrolling widgets with simulated drags, wheel events and direct moves, then checks where
 * the content rests and which rows are active. The scroll view sits inside a pointer area, so that
 * the two compete for the same drags. The list tests build their own lists and read the state back
 * from the content's children.
 */
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PointerArea.h"
#include "tests/support/EngineTest.h"

namespace {

class ScrollViewTest : public EngineTest {
protected:
    float Y() const { return view->Content()->Position().y; }

    // The content is 1400 tall in a view of 400, so its y runs from 0 at the start to 1000 at the
    // end. The pager must be declared before view, whose initializer searches it.
    Node* pager = Templates::FromText(R"(
        <PointerArea size="500">
          <ScrollView size="400"><Button name="content" anchor="fill-top" size="0 1400"/></ScrollView>
        </PointerArea>)");
    ScrollView* view = pager->GetInChildren<ScrollView>();
};

TEST_F(ScrollViewTest, AFlickCoastsOnAndComesToRestAtTheEnd) {
    // Starts at a value that the view is not expected to report, so the 0 checked below can't pass
    // without a callback.
    Vec2 reported(-1);
    view->onValueChanged.Add(view, [&](Vec2 position) { reported = position; });
    Drag({0, -190}, {0, 190}, 5);
    EXPECT_GT(view->velocity.y, 1000);
    RunFor(3);
    EXPECT_EQ(Y(), 1000);
    EXPECT_EQ(reported.y, 0);
    EXPECT_EQ(view->velocity.y, 0);
}

TEST_F(ScrollViewTest, PullingPastTheStartStretchesUnlessClamped) {
    Drag({0, 150}, {0, -150});
    // The drag covers 300 but the content moves by less than 200: past the start it follows the
    // pointer with resistance, then springs back to 0.
    EXPECT_LT(Y(), -50);
    EXPECT_GT(Y(), -200);
    RunFor(1);
    EXPECT_EQ(Y(), 0);

    view->movement = ScrollView::Movement::Clamped;
    Drag({0, 150}, {0, -150});
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, SidewaysDragsGoToThePagerAndNoDragClicks) {
    int pagerDrags = 0;
    int clicks = 0;
    pager->Get<PointerArea>()->onBeginDrag.Add(pager, [&] { ++pagerDrags; });
    view->Content()->Get<Button>()->onClick.Add(pager, [&] { ++clicks; });

    // The larger component of a drag decides who gets it: 300 by 40 goes to the pager, 40 by 150
    // scrolls the view.
    Drag({-150, 0}, {150, 40});
    EXPECT_EQ(Y(), 0);
    Drag({0, 0}, {40, 150});
    EXPECT_GT(Y(), 100);
    EXPECT_EQ(pagerDrags, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheWheelGlidesAndStopsAtTheEnds) {
    // The second pair starts where the first ended, and its nine notches back are more than enough
    // to reach 0.
    for (const auto& [notches, y] : {std::pair{-2.f, 2 * view->wheelStep}, {9.f, 0.f}}) {
        Input::Post(Input::WheelEvent{Vec2(0), notches});
        RunFor(1);
        EXPECT_NEAR(Y(), y, 0.01f);
    }
}

class ListViewTest : public EngineTest {
protected:
    ListView* Make(std::string_view attributes) {
        const auto xml =
            fmt::format(R"(<ListView size="450" spacing="10" {}><ListItem size="90"/></ListView>)", attributes);
        return Templates::FromText(xml)->Get<ListView>();
    }

    // Leaves out inactive children, which stay under the content while they wait for reuse.
    static std::vector<int> Shown(const ListView* list) {
        std::vector<int> indices;
        for (const auto& row : list->Content()->Children()) {
            if (row->ActiveSelf()) indices.push_back(row->Get<ListItem>()->Index());
        }
        return indices;
    }
};

TEST_F(ListViewTest, TenThousandRowsCreateOnlyThoseInView) {
    ListView* list = Make("");
    int reloads = 0;
    list->onReload.Add(list, [&] { ++reloads; });
    list->Setup(10'000);
    // Rows lie 90 + 10 = 100 apart, so the fifth, at 400 to 490, is still partly inside the 450.
    EXPECT_EQ(Shown(list), (std::vector{0, 1, 2, 3, 4}));

    list->Content()->SetY(100);
    Step(3);
    EXPECT_EQ(Shown(list), (std::vector{1, 2, 3, 4, 5}));
    // Five rows filled at first and one, row 5, after the move.
    EXPECT_EQ(reloads, 6);

    list->ScrollTo(9'999);
    EXPECT_EQ(Shown(list), (std::vector{9'995, 9'996, 9'997, 9'998, 9'999}));
    EXPECT_EQ(list->Content()->ChildCount(), 7);

    list->Setup(2);
    EXPECT_EQ(Shown(list), (std::vector{0, 1}));
}

TEST_F(ListViewTest, RowsStartAtTheEdgeThatTheDirectionNames) {
    // The first row's centre lies 225 - 45 = 180 from the middle, and the second's 100 further in,
    // at 80.
    const std::pair<const char*, Vec2> cases[] = {
        {"", {0, 80}}, {R"(reverse="true")", {0, -80}}, {R"(direction="horizontal")", {-80, 0}}};
    for (const auto& [attributes, secondRow] : cases) {
        ListView* list = Make(attributes);
        list->Setup(20);
        Step(5);
        EXPECT_EQ(list->Items()[1]->node->WorldPosition(), secondRow) << attributes;
    }
}

}  // namespace
