/*
 * Switches a UI's node on or off, reporting whether anything changed; Deactivate also returns
 * false once Alive() is false.
 */
#include "ui/UIBase.h"

#include "ui/input/Overlays.h"

bool UIBase::TakeBack() {
    return Overlays::CloseLastWithin(*node);
}

void UIBase::ShutdownClose() {
    onClose = nullptr;
    Close();
}

bool UIBase::Activate() {
    if (IsActive()) return false;
    SetActive(true);
    return true;
}

bool UIBase::Deactivate() {
    if (!IsActive() || !Alive()) return false;
    SetActive(false);
    return true;
}
