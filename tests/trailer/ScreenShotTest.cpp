/*
 * Drives the sticker editor with simulated fingers, and checks its angle snapping and the placing
 * of the screenshot window as plain functions. The fixture builds a small scene from text and
 * enters screenshot mode. The tests then add stickers, turn world points into canvas points
 * through the camera, send touches there and read the sticker's node back.
 */
#include "engine/widgets/Collider.h"
#include "tests/support/EngineTest.h"
#include "trailer/TrailerManager.h"
#include "trailer/scene/TrailerCamera.h"
#include "trailer/screenshot/StickerEditor.h"
#include "trailer/screenshot/UI_Trailer_ScreenShot.h"

namespace {

enum Corner { kFlip, kDelete, kExpand };

class StickerEditorTest : public EngineTest {
protected:
    StickerEditorTest() { editor->EnterScreenShot(); }

    Sticker& Add(int index) {
        editor->Add(index, Sprite());
        Step();
        return *editor->Find(index);
    }
    Vec2 OnCanvas(Vec2 point) const { return camera->WorldToCanvas(point); }
    Vec2 ButtonAt(Corner corner) const { return editor->node->Find("editBtnPanel")->ChildAt(corner)->WorldPosition(); }

    TrailerCamera* camera = Templates::FromText(R"(
        <TrailerCamera size="576 1024" orthographicSize="38">
          <Node>
            <Collider name="furniture" pos="0 -25" size="8"/>
            <Include template="trailer/StickerEditor"/>
          </Node>
        </TrailerCamera>)")
                                ->Get<TrailerCamera>();
    // Initialised from camera, so it has to stay declared after it.
    StickerEditor* editor = camera->node->GetInChildren<StickerEditor>();
};

TEST_F(StickerEditorTest, ATapMovesTheSelectionAndOneOnFurnitureOnlyEndsIt) {
    Sticker& first = Add(0);
    // The finger grabs the sticker one unit right of its centre and keeps that offset: the sticker
    // lands at (0, 20), not (1, 20).
    Drag(OnCanvas({1, 0}), OnCanvas({1, 20}));
    EXPECT_NEAR(glm::distance(first.node->Position(), {0, 20}), 0, 0.01);
    EXPECT_FALSE(TrailerManager::editMode);

    Sticker& second = Add(1);
    Tap(OnCanvas({0, 20}));
    EXPECT_EQ(editor->Selected(), &first);
    EXPECT_EQ(first.GetSortingOrder(), 50);
    EXPECT_EQ(second.GetSortingOrder(), 40);

    Tap(OnCanvas({0, -25}));
    EXPECT_EQ(editor->Selected(), nullptr);
    EXPECT_EQ(editor->Count(), 2);
}

TEST_F(StickerEditorTest, TheButtonsScaleTurnMirrorAndDelete) {
    Sticker& sticker = Add(0);
    const Vec2 corner = ButtonAt(kExpand);
    Drag(OnCanvas(corner), OnCanvas(corner * 2.f));
    EXPECT_NEAR(sticker.node->Scale().x, 2, 0.01);
    EXPECT_EQ(sticker.node->Rotation(), 0);

    // The unscaled corner doubled and turned by 88.5 degrees, which the editor straightens to
    // exactly 90.
    const Vec2 turned = Affine::From(Vec2(0), 88.5f, Vec2(2))(corner);
    Drag(OnCanvas(ButtonAt(kExpand)), OnCanvas(turned));
    EXPECT_EQ(sticker.node->Rotation(), 90);

    const Vec2 left = ButtonAt(kFlip);
    Tap(OnCanvas({0, 30}));
    Tap(OnCanvas({0, 0}));
    EXPECT_EQ(ButtonAt(kFlip), left);

    // Mirroring waits for the release; the press alone raises editMode and leaves the picture as
    // it was.
    Finger(TouchPhase::Began, OnCanvas(left));
    EXPECT_FALSE(sticker.sr->flipX);
    EXPECT_TRUE(TrailerManager::editMode);
    Finger(TouchPhase::Ended, OnCanvas(left));
    EXPECT_TRUE(sticker.sr->flipX);

    Drag(OnCanvas(ButtonAt(kExpand)), OnCanvas({0, 0}));
    EXPECT_GT(sticker.node->Scale().x, 0.3f);

    Tap(OnCanvas(ButtonAt(kDelete)));
    EXPECT_EQ(editor->Count(), 0);
}

TEST(AutoVerticalityTest, SnapsOnlyStrictlyWithinTheTolerance) {
    // 91 is exactly the tolerance of 1 away from 90 and stays, while 359.5 snaps to 0 rather than
    // 360.
    const std::pair<float, float> cases[] = {{0.6f, 0}, {1.2f, 1.2f},  {89.5f, 90},
                                             {91, 91},  {270.5f, 270}, {359.5f, 0}};
    for (const auto& [angle, snapped] : cases) EXPECT_EQ(StickerEditor::AutoVerticality(angle, 1), snapped) << angle;
}

TEST(ScreenShotTest, TheWindowStaysInsideTheCapture) {
    const Vec2i screen(576, 1024);
    // With no offset the origin is half the spare room: (1280 - 576) / 2 = 352 and (1280 - 1024) /
    // 2 = 128. An offset counts in halves of the capture, so 0.25 adds 160. The result is held
    // between 0 and the capture less the window; at 800 the height has no spare room and gives 0.
    EXPECT_EQ(UI_Trailer_ScreenShot::WindowOrigin({0, 0}, 1280, screen), Vec2i(352, 128));
    EXPECT_EQ(UI_Trailer_ScreenShot::WindowOrigin({0.25f, -0.125f}, 1280, screen), Vec2i(512, 48));
    EXPECT_EQ(UI_Trailer_ScreenShot::WindowOrigin({1, 1}, 1280, screen), Vec2i(704, 256));
    EXPECT_EQ(UI_Trailer_ScreenShot::WindowOrigin({1, 1}, 800, screen), Vec2i(224, 0));
}

}  // namespace
