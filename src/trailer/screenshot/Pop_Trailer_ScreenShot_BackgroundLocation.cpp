/*
 * Lets the player drag a frame over a picture of the scene and reports the frame's middle as a
 * fraction of the picture's half size. From Init to OnDestroy it holds two shared flags, which
 * pause the sticker editor and mark the scene as being edited. Both Init and dragging move the
 * frame through MoveFrameTo, which keeps it inside the picture.
 */
#include "trailer/screenshot/Pop_Trailer_ScreenShot_BackgroundLocation.h"

#include "engine/input/Screen.h"
#include "trailer/TrailerManager.h"
#include "trailer/screenshot/StickerEditor.h"

REGISTER_COMPONENT(Pop_Trailer_ScreenShot_BackgroundLocation);

namespace {

void HoldScene(bool held) {
    StickerEditor::pause = held;
    TrailerManager::editMode = held;
}

}  // namespace

void Pop_Trailer_ScreenShot_BackgroundLocation::OnLoad() {
    bgImageScreen->onDrag.Add(
        this, [this](const PointerEvent& event) { MoveFrameTo(bgImageScreen->node->Position() + event.delta); });
    cancelBtn->onClick.Add(this, &PopupBase::OnButtonClose);
    applyBtn->onClick.Add(this, [this] {
        // With a half size of 400, a frame 200 to the right of the middle reports 0.5.
        onApply.Raise(bgImageScreen->node->Position() / ImageExtents());
        Close(false);
    });
}

void Pop_Trailer_ScreenShot_BackgroundLocation::Init(TexturePtr texture, float textureScale, Vec2 normalizedScreenPos) {
    HoldScene(true);
    bgImage->texture = std::move(texture);
    // A picture 800 high at a textureScale of 2 gives a frame 400 high. The size must be set
    // before MoveFrameTo, which reckons the leeway from it.
    const float height = bgImage->node->Size().y / textureScale;
    bgImageScreen->node->SetSize({height * Screen::resolution.x / Screen::resolution.y, height});
    MoveFrameTo(normalizedScreenPos * ImageExtents());
}

void Pop_Trailer_ScreenShot_BackgroundLocation::OnDestroy() {
    HoldScene(false);
}

void Pop_Trailer_ScreenShot_BackgroundLocation::MoveFrameTo(Vec2 position) {
    // A half size of 400 and a frame of 400 leave 200 either way. A frame larger than the picture
    // gets 0 and stays centred, as a negative leeway would cross the bounds of the clamp.
    const Vec2 leeway = glm::max(ImageExtents() - bgImageScreen->node->Size() / 2.f, 0.f);
    bgImageScreen->node->SetPosition(glm::clamp(position, -leeway, leeway));
}
