/*
 * Builds small widget trees from template text, lays them out with Step or directly with
 * Layout::RebuildNow, and compares the rectangles with ones worked out by hand. Rectangles are
 * relative to the root's centre, with y growing upwards.
 */
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "tests/support/EngineTest.h"

namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, RowSharesSpareRoomAmongFlexibleChildren) {
    // The inner width is 400 - 2 * 10 = 380. The fixed 50 and two gaps of 5 leave 320, which flex
    // 1 and 3 split into 80 and 240. The inactive and the ignored child take neither room nor a
    // gap.
    Node* row = Templates::FromText(R"(
        <Row size="400 60" padding="10" spacing="5" childAlign="top-left">
          <Node name="fixed" size="50 20"/>
          <Node size="99" active="false"/>
          <LayoutElement size="99" ignoreLayout="true"/>
          <LayoutElement name="one" flex="1" size="0 30"/>
          <LayoutElement name="three" flex="3" size="0 30"/>
        </Row>)");
    Step();
    EXPECT_EQ(row->Find("fixed")->WorldRect(), (Rect{{-190, 0}, {-140, 20}}));
    EXPECT_EQ(row->Find("one")->WorldRect(), (Rect{{-135, -10}, {-55, 20}}));
    EXPECT_EQ(row->Find("three")->WorldRect(), (Rect{{-50, -10}, {190, 20}}));
}

TEST_F(LayoutTest, NestedGroupsFollowATextInOneFrameAndThenRest) {
    Node* column = Templates::FromText(R"(
        <Column size="200 0" fit="height" stretch="true">
          <Column fit="height" stretch="true" padding="10">
            <Label name="text" with="ContentFitter" fit="height" text="Wool"/>
          </Column>
          <Node name="below" size="10 40"/>
        </Column>)");
    Node* text = column->Find("text");
    Step();
    const float oneLine = text->Size().y;

    text->Get<Label>()->SetText("A great deal of wool, far more than one line could hold");
    Step();
    EXPECT_EQ(text->Size().x, 180);
    EXPECT_GT(text->Size().y, oneLine * 1.5f);
    // The 60 is the inner padding, 2 * 10, plus the 40 of the node below.
    EXPECT_FLOAT_EQ(column->Size().y, text->Size().y + 60);
    EXPECT_FLOAT_EQ(column->Find("below")->WorldRect().min.y, column->WorldRect().min.y);

    // An unchanged count over three frames shows that a settled tree is not arranged again.
    const uint64_t arranged = Layout::ArrangeCount();
    Step(3);
    EXPECT_EQ(Layout::ArrangeCount(), arranged);
}

TEST_F(LayoutTest, GridWrapsAndCanBeRebuiltWhileInactive) {
    // Three cells and two gaps take 320 of the 330, so the fourth cell wraps, and two rows make 50
    // + 10 + 50 = 110.
    Node* grid = Templates::FromText(R"(
        <Grid size="330 0" fit="height" cellSize="100 50" spacing="10" childAlign="top-left" active="false">
          <Repeat count="4"><Node/></Repeat>
        </Grid>)");
    Layout::RebuildNow(grid);
    EXPECT_EQ(grid->Size().y, 110);
    EXPECT_EQ(grid->ChildAt(2)->WorldRect(), (Rect{{55, 5}, {155, 55}}));
    EXPECT_EQ(grid->ChildAt(3)->WorldRect(), (Rect{{-165, -55}, {-65, -5}}));
}

}  // namespace
