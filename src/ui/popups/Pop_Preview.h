// A single picture. Its close button closes it at once; the back key does so with the animation.
#pragma once

#include "ui/popups/PicturePopup.h"

class Pop_Preview : public PicturePopup {
public:
    void OnButtonClose() override { Close(); }
};
