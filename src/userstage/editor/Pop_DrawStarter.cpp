/*
 * Closes itself before running the chosen start, whereas the close button runs onCloseBack first,
 * and only if Open was told there is no canvas.
 */
#include "userstage/editor/Pop_DrawStarter.h"

REGISTER_COMPONENT(Pop_DrawStarter);

void Pop_DrawStarter::OnLoad() {
    selectDrawingBtn->onClick.Add(this, [this] { Choose(selectDrawing); });
    selectPhotoBtn->onClick.Add(this, [this] { Choose(selectPhoto); });
}

void Pop_DrawStarter::Open(bool hasCanvas) {
    closeBack = hasCanvas;
    PopupBase::Open();
}

void Pop_DrawStarter::OnButtonClose() {
    if (!closeBack) Call(onCloseBack);
    Close();
}

void Pop_DrawStarter::Choose(const Action& way) {
    Close();
    Call(way);
}
