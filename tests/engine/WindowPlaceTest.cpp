#include <gmock/gmock.h>

#include "engine/WindowPlace.h"
#include "engine/input/Screen.h"

namespace {

TEST(WindowPlaceTest, AFirstWindowIsTheCanvasAtTheDesktopsScaleOrMostOfTheWorkArea) {
    struct Case {
        Vec2 workArea;
        float scale;
        Vec2i size;
    };
    const Case cases[] = {
        {{1024, 600}, 1, {303, 540}},      // a netbook
        {{1920, 1052}, 1, {532, 946}},     // beneath a panel
        {{1920, 1052}, 1.5f, {532, 946}},  // the scale cannot take it past nine tenths
        {{3840, 2160}, 1, {576, 1024}},    // 4K at the usual scale: the canvas as a 1080p display would show it
        {{3840, 2160}, 2, {1093, 1944}},   // 4K at twice the scale
        {{800, 2400}, 2, {720, 1280}},     // a tall, narrow screen, where the width decides
    };
    for (const Case& c : cases) {
        const Vec2i size = WindowPlace::FirstSize(c.workArea, Screen::kCanvasSize, c.scale);
        EXPECT_EQ(size, c.size) << c.workArea.x << " x " << c.workArea.y << " at " << c.scale;
        EXPECT_LE(size.x, c.workArea.x * WindowPlace::kShareOfWorkArea);
        EXPECT_LE(size.y, c.workArea.y * WindowPlace::kShareOfWorkArea);
    }
}

TEST(WindowPlaceTest, TheDesktopsScaleIsGdkScaleOrElseXftDpi) {
    struct Case {
        const char* gdkScale;
        const char* xftDpi;
        float scale;
    };
    const Case cases[] = {
        {"", "", 1},      {"2", "", 2},   {"", "192", 2},  {"", "144", 1.5f}, {"2", "96", 2},
        {"1", "192", 1},  {"", "72", 1},  {"0", "192", 2}, {"two", "abc", 1}, {"2.7", "", 2},
        {"", "192.0", 2}, {"", "-96", 1}, {"", "1e9", 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlace::DesktopScale(c.gdkScale, c.xftDpi), c.scale) << c.gdkScale << " / " << c.xftDpi;
    }
}

TEST(WindowPlaceTest, AKeptPlaceIsMovedIntoTheWorkAreaAndShrunkOnlyWhereItMustBe) {
    const Vec2 frame{2, 25};  // a border of one pixel on either side, a title bar and a lower edge
    const Vec2 smallest{216, 384};
    const Rect netbook{{0, 0}, {1024, 600}};
    struct Case {
        const char* what;
        Rect outer;
        Rect workArea;
        Rect fitted;
    };
    const Case cases[] = {
        {"inside already", {{100, 60}, {602, 485}}, netbook, {{100, 60}, {602, 485}}},
        {"past the right and lower edges", {{800, 200}, {1302, 725}}, netbook, {{522, 75}, {1024, 600}}},
        {"left of the display", {{-300, 20}, {202, 545}}, netbook, {{0, 20}, {502, 545}}},
        {"over a panel at the top", {{10, 0}, {512, 400}}, {{0, 32}, {1024, 600}}, {{10, 32}, {512, 432}}},
        // 900 × 600 inside, kept on 1366 × 768: 575 of 600 rows are left inside the frame.
        {"taller than the display", {{100, 60}, {1002, 685}}, netbook, {{100, 0}, {964, 600}}},
        {"wider than the display", {{0, 0}, {2002, 825}}, netbook, {{0, 0}, {1024, 433}}},
        {"on a display too small for the smallest window",
         {{0, 0}, {578, 1049}},
         {{0, 0}, {200, 300}},
         {{0, 0}, {218, 409}}},
    };
    for (const Case& c : cases) {
        const Rect fitted = WindowPlace::Fit(c.outer, c.workArea, frame, smallest);
        EXPECT_EQ(fitted, c.fitted) << c.what << ": " << fitted.min.x << ", " << fitted.min.y << " to " << fitted.max.x
                                    << ", " << fitted.max.y;
        // Shrinking keeps the shape of the inside, to the pixel.
        const Vec2 before = c.outer.Size() - frame, after = fitted.Size() - frame;
        EXPECT_NEAR(after.x, before.x * after.y / before.y, std::max(1.f, before.x / before.y)) << c.what;
    }
}

// The driver puts the pointer where a player would, and the game reads a press where the pointer stands: on the square
// of the window's point that holds the aimed point, at its middle. Where the squares of the window are those of the
// canvas, the middle of a cell of a board or a canvas, which lies on half units, is read just there.
TEST(WindowPlaceTest, APressIsReadOnTheSquareOfThePointThatItAimsAt) {
    for (const Vec2 points : {Vec2(576, 1024), Vec2(546, 972), Vec2(421, 749), Vec2(216, 384), Vec2(260, 1040),
                              Vec2(1366, 749), Vec2(1093, 1944)}) {
        const float unitsPerPoint = 1 / std::min(points.x / 576, points.y / 1024);
        for (float x = -288; x <= 288; x += 7.25f) {
            for (float y = -512; y <= 512; y += 5.5f) {
                const Vec2 aim(x, y);
                const Vec2i pointer = WindowPlace::PointerOver(aim, points);
                const Vec2 read = WindowPlace::PointerToCanvas(pointer, points);
                const Vec2i square(glm::floor(WindowPlace::ToWindow(read, points)));
                ASSERT_EQ(square, pointer) << points.x << "x" << points.y << " at " << x << ", " << y;
                ASSERT_LE(glm::length(read - aim), unitsPerPoint * 0.71f) << points.x << "x" << points.y;
            }
        }
    }
    const Vec2 canvasSize(576, 1024);
    for (const Vec2 middle : {Vec2(20.5f, -7.5f), Vec2(-0.5f, 0.5f), Vec2(287.5f, -511.5f)}) {
        EXPECT_EQ(WindowPlace::PointerToCanvas(WindowPlace::PointerOver(middle, canvasSize), canvasSize), middle);
    }
}

}  // namespace
