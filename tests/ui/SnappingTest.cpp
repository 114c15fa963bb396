/*
 * Checks where paged and rotating views come to rest after a drag. Swipe drags for a chosen number
 * of frames and then waits for the view to settle, so the same distance can be tried as a quick
 * flick and as a slow pull. Most results are read from the content's x, where a page or cell
 * further on means one width further to the left.
 */
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "ui/scroll/DragSnapper.h"
#include "ui/scroll/RotationScroll.h"
#include "ui/scroll/ScrollRectSnapper.h"
#include "ui/scroll/SnapScrollRect.h"

namespace {

// How long a drag lasts: 50 units in 10 frames count as a flick, in 70 frames they do not.
constexpr int kQuick = 10;  // frames
constexpr int kSlow = 70;

class SnappingTest : public EngineTest {
protected:
    void Swipe(float distance, int frames) {
        Drag({0, 0}, {distance, 0}, frames);
        RunFor(1);
    }

    // Each page is 200 wide, like the view, so page n rests at -200 * n.
    template <class T>
    T* Pages(std::string_view components, int count) {
        return Templates::FromText(fmt::format(R"(
            <Node size="200" direction="horizontal" {}><Node name="content" anchor="left" size="{} 200"/></Node>)",
                                               components, 200 * count))
            ->Get<T>();
    }

    // The one item in the template serves as the model from which Init provides the cells.
    ScrollRectSnapper* Picker(int count) {
        auto* snapper = Templates::FromText(R"(
            <ScrollView with="ScrollRectSnapper" direction="horizontal" size="500 100">
              <Node size="100"><Node name="content">
                <UI_Node_BackgroundItem name="item" size="100">
                  <Node name="selected"/><Label name="indexText"/><Button name="button" size="100"/>
                </UI_Node_BackgroundItem>
              </Node></Node>
            </ScrollView>)")
                            ->Get<ScrollRectSnapper>();
        snapper->Init(count);
        return snapper;
    }

    static float ContentX(const Component* view) { return view->node->Find("content")->Position().x; }
};

TEST_F(SnappingTest, DragSnapperTurnsThePageOnAQuickOrLongDrag) {
    auto* snapper = Pages<DragSnapper>(R"(with="ScrollView DragSnapper" itemCount="5")", 5);
    const struct {
        float distance;
        int frames;
        // The swipes build on each other: the first page cannot go back, a short quick drag turns,
        // a short slow one springs back, and a slow one of 160 turns because it passes half a
        // page.
        int page;
    } swipes[] = {{50, kQuick, 0}, {-50, kQuick, 1}, {-50, kSlow, 1}, {-160, kSlow, 2}};
    for (const auto& swipe : swipes) {
        Swipe(swipe.distance, swipe.frames);
        EXPECT_EQ(snapper->Index(), swipe.page);
        EXPECT_NEAR(ContentX(snapper), -200 * swipe.page, 0.01f);
    }
}

TEST_F(SnappingTest, ASinglePageOrCellStaysAtZero) {
    auto* pages = Pages<DragSnapper>(R"(with="ScrollView DragSnapper" itemCount="1")", 1);
    Swipe(-80, kQuick);
    // With one page there is no distance to scroll. The exact comparison would also catch a NaN
    // from a division by that zero range.
    EXPECT_EQ(ContentX(pages), 0);

    auto* picker = Picker(1);
    picker->SnapToCenter(0);
    Swipe(-80, kQuick);
    EXPECT_EQ(ContentX(picker), 0);
}

TEST_F(SnappingTest, PickerReportsEachCentredCell) {
    auto* picker = Picker(5);
    std::vector<int> reported;
    picker->onSnapped.Add(picker, [&](int index) { reported.push_back(index); });
    // Cell 0 is in the centre and cells are 100 wide, so a tap at 200 chooses cell 2.
    Tap(Vec2(200, 0));
    Step();
    picker->Snap(3);
    RunFor(1);
    // From -300 the content goes to -210, and the nearest cell is 2, at -200.
    Swipe(90, kSlow);
    EXPECT_EQ(reported, (std::vector{2, 3, 2}));
    EXPECT_NEAR(ContentX(picker), -200, 0.01f);
    // 0.625 of the four steps between five cells falls midway between two of them, and 2 is
    // expected.
    EXPECT_EQ(picker->ScrollNormalToIndex(0.625f, true), 2);
}

TEST_F(SnappingTest, SnapScrollRectTurnsExactlyOnePage) {
    auto* view = Pages<SnapScrollRect>(R"(with="SnapScrollRect")", 3);
    std::vector<int> settled;
    view->onEndDragCallback = [&](SnapScrollRect* self) { settled.push_back(self->currentIndex); };
    // A drag of 280 is longer than a page but still turns just one. The callback also runs when
    // the page stays the same, as at either end.
    for (float distance : {30, -30, -280, -30}) Swipe(distance, kQuick);
    EXPECT_EQ(settled, (std::vector{0, 1, 2, 2}));
    EXPECT_EQ(ContentX(view), -400);
}

TEST_F(SnappingTest, CarouselStepsOnAFlickAndKeepsTheCentreOnTop) {
    auto* carousel = Templates::FromText(R"(
        <RotationScroll size="500" center="2" scaleChange="true" oneStep="true">
          <Repeat count="5"><Node name="item"/></Repeat>
        </RotationScroll>)")
                         ->Get<RotationScroll>();
    EXPECT_FLOAT_EQ(carousel->items[0].item->Scale().x, 0.8f);
    Swipe(-30, kSlow * 2);
    // Entry 2 is the centre place, and its value tells which item stands there; the slow drag
    // leaves item 2 in it.
    EXPECT_EQ(carousel->items[2].value, 2);
    Swipe(-30, kQuick);
    EXPECT_EQ(carousel->items[2].value, 3);
    // The last of five siblings is drawn over the others.
    EXPECT_EQ(carousel->items[2].item->SiblingIndex(), 4);
    carousel->SetItemCenter(0);
    EXPECT_EQ(carousel->items[2].value, 0);
}

}  // namespace
