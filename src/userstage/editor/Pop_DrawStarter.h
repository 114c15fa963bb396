#pragma once
// Asks how a new picture starts: on a blank canvas, or from a photo.

#include "ui/PopupBase.h"

class Pop_DrawStarter : public PopupBase {
public:
    Action selectDrawing;
    Action selectPhoto;
    Action onCloseBack;

    // Without a canvas to go back to, the close button calls onCloseBack.
    void Open(bool hasCanvas);
    void OnButtonClose() override;

private:
    void OnLoad() override;
    void Choose(const Action& way);

    Child<Button> selectDrawingBtn{this, "selectDrawingBtn"};
    Child<Button> selectPhotoBtn{this, "selectPhotoBtn"};

    bool closeBack = false;
};
