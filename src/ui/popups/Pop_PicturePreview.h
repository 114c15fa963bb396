// Shows a captured picture, for the player to save to the album or to share.
#pragma once

#include "engine/widgets/RawImage.h"
#include "ui/PopupBase.h"

class Pop_PicturePreview : public PopupBase {
public:
    void Open(TexturePtr preview);
    void OnButtonClose() override { Close(); }

private:
    void OnCreate() override;
    void OnClosing() override { rawImage->texture = nullptr; }
    void Save() const;
    void Share() const;

    Child<Button> saveBtn{this, "saveBtn"};
    Child<Button> shareBtn{this, "shareBtn"};
    Child<RawImage> rawImage{this, "rawImage"};
};
