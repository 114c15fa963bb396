#pragma once
// Picks the size of a blank canvas.

#include "ui/PopupBase.h"
#include "userstage/editor/SizePicker.h"

class Pop_CanvasSelecter : public PopupBase {
public:
    std::function<void(int sizeIndex, bool isAdView)> selectValueCallback;
    Action backMenu;

private:
    void OnLoad() override;
    void OnOpen() override;

    Child<SizePicker> sizePicker{this, "sizePicker"};
    Child<Button> selectedBtn{this, "selectedBtn"};
    Child<Button> cancelBtn{this, "cancelBtn"};

    bool isViewSizeAd = false;  // an unlock was earned during this opening
};
