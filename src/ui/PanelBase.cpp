/*
 * Tells UIMgr of a panel's opening or closing, but only after the switch itself succeeded.
 */
#include "ui/PanelBase.h"

#include "ui/UIMgr.h"

bool PanelBase::Open() {
    if (!Activate()) return false;
    UIMgr::Instance->OpenPanel(this);
    return true;
}

bool PanelBase::Close() {
    if (!Deactivate()) return false;
    if (UIMgr::Instance) UIMgr::Instance->ClosePanel(this, false);
    return true;
}
