/*
 * Runs the screenshot mode and takes pictures of a fixed square of the scene. The shutter captures
 * a screen-sized window of that square at normalizedScreenPos, while the location button captures
 * all of it and lets a popup move that position. Both go through ReadRenderTexture, which borrows
 * the player's camera and puts it back. Each time the mode is entered, the window returns to the
 * middle.
 */
#include "trailer/screenshot/UI_Trailer_ScreenShot.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TreePainter.h"
#include "engine/input/Screen.h"
#include "trailer/screenshot/Pop_Trailer_ScreenShot_BackgroundLocation.h"
#include "trailer/screenshot/Pop_Trailer_ScreenShot_Result.h"

REGISTER_COMPONENT(UI_Trailer_ScreenShot);

namespace {

constexpr float kCaptureOrthographicSize = 38;
constexpr int kBgLocationTextureSize = 1024;

}  // namespace

Vec2i UI_Trailer_ScreenShot::WindowOrigin(Vec2 normalized, float side, Vec2i screen) {
    const int whole = static_cast<int>(side);
    const Vec2i middle(static_cast<int>((normalized.x * 0.5f + 0.5f) * side),
                       whole - static_cast<int>((0.5f - normalized.y * 0.5f) * side));
    // A side of 2160 and a screen of 1920x1080 put the middle of normalized (0, 0) at (1080, 1080)
    // and the origin at (120, 540).
    const Vec2i origin(middle.x - screen.x / 2, middle.y + screen.y / 2 - screen.y);
    // The order of min and max matters for a screen larger than the square: a width of 2400
    // against 2160 gives at most -240, which max then lifts to 0.
    return glm::max(glm::min(origin, whole - screen), 0);
}

void UI_Trailer_ScreenShot::Configure(Attributes& attributes) {
    attributes.Read("cameraPosOffset", cameraPosOffset);
    attributes.Read("renderTextureScale", renderTextureScale);
}

void UI_Trailer_ScreenShot::OnLoad() {
    stickerMenuPanel->Serve(*stickerEditor);
    screenShotBtn->onClick.Add(this, &UI_Trailer_ScreenShot::ScreenShot);
    bgLocationBtn->onClick.Add(this, &UI_Trailer_ScreenShot::FullScreenShot);
    stickerMenuBtn->onClick.Add(this, [this] { stickerMenuPanel->SetActive(!stickerMenuPanel->ActiveSelf()); });
}

void UI_Trailer_ScreenShot::OnEnable() {
    stickerEditor->EnterScreenShot();
    InitScreenShotPos();
}

void UI_Trailer_ScreenShot::OnDisable() {
    // On teardown the editor may be gone before this bar, and then it mustn't be called.
    if (!Alive() || !stickerEditor->Alive()) return;
    stickerMenuPanel->SetActive(false);
    // Deletes all the stickers, so none survive leaving the mode.
    stickerEditor->ExitScreenShot();
}

void UI_Trailer_ScreenShot::ScreenShot() {
    const Vec2i screen = Screen::resolution;
    const float side = renderTextureScale * screen.y;
    const Vec2i origin = WindowOrigin(normalizedScreenPos, side, screen);
    // The window goes in as fractions of the square, but is rendered at the screen's own
    // resolution: at a side of 2160, 1080 pixels of height are half the square.
    const TexturePtr picture = ReadRenderTexture({Vec2(origin) / side, Vec2(origin + screen) / side}, screen);
    Pop_Trailer_ScreenShot_Result::Create([picture](auto* popup) {
        if (popup) popup->Init(picture);
    });
}

void UI_Trailer_ScreenShot::FullScreenShot() {
    const TexturePtr scene = ReadRenderTexture({Vec2(0), Vec2(1)}, Vec2i(kBgLocationTextureSize));
    // The callback uses `this`, so it is tied to the bar's life; the shutter's callback needs only
    // the picture it holds.
    Pop_Trailer_ScreenShot_BackgroundLocation::Create(WhileAlive(this, [this, scene](auto* popup) {
        if (!popup) return;
        popup->onApply.Add(this, [this](Vec2 position) { normalizedScreenPos = position; });
        // Passing the current position opens the frame where it was last applied.
        popup->Init(scene, renderTextureScale, normalizedScreenPos);
    }));
}

TexturePtr UI_Trailer_ScreenShot::ReadRenderTexture(const Rect& part, Vec2i pixels) {
    // Deselecting hides the film and the edit buttons, which would otherwise be painted with the
    // scene.
    stickerEditor->EndEditMode();
    stickerMenuPanel->SetActive(false);

    // The orthographic size is half a height, so the square is 76 units wide; a part from 0.25 to
    // 0.75 covers 38 of them.
    const Rect square = Rect::Around(cameraPosOffset, Vec2(2 * kCaptureOrthographicSize));
    const Rect view{square.At(part.min), square.At(part.max)};

    // The speech bubble lies on the canvas, so it is placed as a camera on the pictured part would have it.
    Camera& camera = *cachedCamera;
    const Vec2 oldPosition = std::exchange(camera.position, view.Center());
    const float oldSize = std::exchange(camera.orthographicSize, view.Height() / 2);
    dialog->UpdatePosition();
    // Maps the canvas's height onto the height of the view, so the bubble takes up the same share
    // of the picture as it would of the screen.
    const Affine canvasToWorld = Affine::From(view.Center(), 0, Vec2(view.Height() / Screen::kCanvasSize.y));
    Bitmap picture = Renderer::Capture(view, pixels, Color::White(), [&](Painter& painter) {
        const Painter::State inWorld = painter.state;
        PaintTree(*camera.World(), painter);
        painter.state = inWorld;
        // Applied from right to left: from the bubble to the canvas, on to the world, then to the
        // picture. It starts from the state saved before the scene was painted.
        painter.state.transform = inWorld.transform * canvasToWorld * dialog->node->ToWorld();
        if (dialog->node->IsShown()) PaintTree(*dialog->node, painter);
    });
    // Put back only after the capture, since both the bubble's placing and the painting rely on
    // the borrowed view.
    camera.position = oldPosition;
    camera.orthographicSize = oldSize;
    return Texture::Create(std::move(picture));
}
