/*
 * Checks where the sparkle appears when the room grows, by playing the extension and reading the
 * particle node's position.
 */
#include "tests/support/EngineTest.h"
#include "trailer/scene/TrailerEffects.h"

namespace {

using TrailerEffectsTest = EngineTest;

TEST_F(TrailerEffectsTest, AnExtensionSparklesAlongTheMiddleOfTheNewRow) {
    struct Case {
        Vec2i from;
        Vec2i to;
        Vec2 position;
    };
    // The middle of the new row, in cells (x, y), lands at (x - y, -(x + y) / 2). Growing from 9
    // to 10 long puts it at (9.5, 4.5), which gives 5 and -7; the second case has (6, 9.5).
    const Case cases[] = {
        {{9, 9}, {10, 9}, {5, -7}},            // longer: the row across the far end
        {{12, 9}, {12, 10}, {-3.5f, -7.75f}},  // wider: the row along the side
    };
    auto* effects = Templates::FromText(R"(
        <TrailerEffects>
          <FxPuff name="extendsPs" scale="0.06" burst="26"/>
          <FxPopper name="addCaravanPs"/>
          <FxHearts name="favorabilityPs"/>
          <Particles name="plusPs"/>
          <Particles name="minusPs"/>
        </TrailerEffects>)")
                        ->Get<TrailerEffects>();
    Node* sparkle = effects->node->Find("extendsPs");
    for (const Case& c : cases) {
        effects->PlayExtend(c.from, c.to);
        EXPECT_NEAR(sparkle->Position().x, c.position.x, 0.01) << c.to.x << "x" << c.to.y;
        EXPECT_NEAR(sparkle->Position().y, c.position.y, 0.01) << c.to.x << "x" << c.to.y;
    }
}

}  // namespace
