#include <fmt/format.h>

#include "tests/support/EngineTest.h"
#include "trailer/scene/TrailerCamera.h"

namespace {

using TrailerCameraTest = EngineTest;

// The scene's box runs from (-37, -43) to (37, 30).
TEST_F(TrailerCameraTest, KeepsTheBoxEdgesOutOfTheViewAndLinesUpABoxThatIsTooSmall) {
    struct Case {
        const char* canvas;
        float size;
        Vec2 lookAt;
        Rect view;
    };
    const Case cases[] = {
        {"576 1024", 20, {-30, 20}, {{-37, -10}, {-14.5f, 30}}},  // back to the left and top edges
        {"576 1024", 20, {30, -40}, {{14.5f, -43}, {37, -3}}},    // and to the right and bottom ones
        {"576 1024", 40, {0, 0}, {{-22.5f, -43}, {22.5f, 37}}},   // taller than the box: on its bottom edge
        {"1024 576", 40, {-30, 20}, {{-105.2f, -43}, {37, 37}}},  // wider as well: on its right edge
    };
    for (const Case& c : cases) {
        auto* camera =
            Templates::FromText(fmt::format(R"(<TrailerCamera size="{}" orthographicSize="{}"><Node/></TrailerCamera>)",
                                            c.canvas, c.size))
                ->Get<TrailerCamera>();
        camera->position = c.lookAt;
        camera->CameraClamp();
        const Rect view = camera->View();
        EXPECT_NEAR(view.min.x, c.view.min.x, 0.1) << c.canvas << " " << c.size;
        EXPECT_NEAR(view.min.y, c.view.min.y, 0.1) << c.canvas << " " << c.size;
        EXPECT_NEAR(view.max.x, c.view.max.x, 0.1) << c.canvas << " " << c.size;
        EXPECT_NEAR(view.max.y, c.view.max.y, 0.1) << c.canvas << " " << c.size;
        camera->node->Destroy();
    }
}

}  // namespace
