// The bar of the screenshot mode. A picture is a screen-sized window of a fixed square of the scene, wherever the
// player has moved the camera.
//
// Attributes: cameraPosOffset (the square's middle), renderTextureScale (its side, in screen heights).
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "trailer/scene/UI_Trailer_YarnDialog.h"
#include "trailer/screenshot/StickerEditor.h"
#include "trailer/screenshot/UI_Trailer_ScreenShot_StickerList.h"

class UI_Trailer_ScreenShot : public Component {
public:
    // The lower left pixel of the window whose middle is at `normalized`, from -1 to 1 across a square of that side.
    static Vec2i WindowOrigin(Vec2 normalized, float side, Vec2i screen);

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitScreenShotPos() { normalizedScreenPos = Vec2(0); }
    void ScreenShot();
    void FullScreenShot();
    // The part is given in fractions of the square.
    TexturePtr ReadRenderTexture(const Rect& part, Vec2i pixels);

    Child<Camera> cachedCamera{this, "cachedCamera"};
    Child<UI_Trailer_YarnDialog> dialog{this, "dialog"};
    Child<StickerEditor> stickerEditor{this, "stickerEditor"};
    Child<UI_Trailer_ScreenShot_StickerList> stickerMenuPanel{this, "stickerMenuPanel"};
    Child<Button> screenShotBtn{this, "shutterBtn"};
    Child<Button> stickerMenuBtn{this, "stickerMenuBtn"};
    Child<Button> bgLocationBtn{this, "bgLocationBtn"};

    Vec2 cameraPosOffset{0};
    float renderTextureScale = 1;
    Vec2 normalizedScreenPos{0};
};
