// Shows the whole scene under a frame of the screen's shape, which the player drags over the part to be pictured.
#pragma once

#include "engine/widgets/PointerArea.h"
#include "engine/widgets/RawImage.h"
#include "ui/PopupBase.h"

class Pop_Trailer_ScreenShot_BackgroundLocation : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_ScreenShot_BackgroundLocation*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_ScreenShot_BackgroundLocation", std::move(instanceCall));
    }

    // With the middle of the frame, from -1 to 1 across the scene.
    Event<Vec2> onApply;

    // The scene is `textureScale` times as high as the frame.
    void Init(TexturePtr texture, float textureScale, Vec2 normalizedScreenPos);
    using PopupBase::Init;

private:
    void OnLoad() override;
    void OnDestroy() override;

    Vec2 ImageExtents() const { return bgImage->node->Size() / 2.f; }
    void MoveFrameTo(Vec2 position);

    Child<Button> applyBtn{this, "applyBtn"};
    Child<Button> cancelBtn{this, "cancelBtn"};
    Child<RawImage> bgImage{this, "bgImage"};
    Child<PointerArea> bgImageScreen{this, "bgImageScreen"};
};
