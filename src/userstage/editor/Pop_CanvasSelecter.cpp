/*
 * Reports the chosen size index, and whether an ad unlocked the largest size during this opening,
 * or returns to the caller's menu. Leaving for the shop closes it without calling either callback.
 */
#include "userstage/editor/Pop_CanvasSelecter.h"

REGISTER_COMPONENT(Pop_CanvasSelecter);

void Pop_CanvasSelecter::OnLoad() {
    selectedBtn->onClick.Add(this, [this] {
        Call(selectValueCallback, sizePicker->Index(), isViewSizeAd);
        Close();
    });
    cancelBtn->onClick.Add(this, [this] {
        Call(backMenu);
        Close();
    });
    sizePicker->onUnlocked.Add(this, [this] { isViewSizeAd = true; });
    sizePicker->onGoToShop.Add(this, [this] { Close(); });
}

void Pop_CanvasSelecter::OnOpen() {
    isViewSizeAd = false;
    sizePicker->UpdateContent();
    sizePicker->SetIndex(0);
}
