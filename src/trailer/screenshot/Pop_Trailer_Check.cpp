/*
 * Confirming calls onCheck before the popup closes, while cancelling only closes it; the sticker
 * question inherits both.
 */
#include "trailer/screenshot/Pop_Trailer_Check.h"

REGISTER_COMPONENT(Pop_Trailer_Check);
REGISTER_COMPONENT(Pop_Trailer_ScreenShot_Check_RetrieveSticker);

void Pop_Trailer_Check::OnLoad() {
    cancelBtn->onClick.Add(this, &PopupBase::OnButtonClose);
    confirmBtn->onClick.Add(this, [this] {
        Call(onCheck);
        Close(false);
    });
}
