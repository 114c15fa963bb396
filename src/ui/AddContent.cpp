/*
 * Joins a page to its buttons and to UIMgr, and ends it by destroying its node, whose destroyed
 * event takes it off UIMgr again.
 */
#include "ui/AddContent.h"

#include "engine/time/Timers.h"
#include "ui/UIMgr.h"

void AddContent::Init(Node* parent, Action closeCallback) {
    closeCall = std::move(closeCallback);
    node->SetParent(parent);
    node->FillParent();
    node->SetScale(1);
    if (btnBack) btnBack->onClick.Add(this, &AddContent::OnButtonBack);
    if (btnInfo) btnInfo->onClick.Add(this, &AddContent::OnButtonInfo);
    node->destroyed.Add(UIMgr::Instance.Get(), [this] { UIMgr::Instance->RemoveddContent(this); });
    UIMgr::Instance->OpenAddContent(this);
}

bool AddContent::Close(bool esc) {
    if (!esc || !IsAside()) return Close();
    StepBack();
    return false;
}

bool AddContent::Close() {
    // Emptied before the call, so that a Close from inside the callback does not run it twice.
    Call(std::exchange(closeCall, nullptr));
    node->Destroy();
    return true;
}

void AddContent::OnButtonBack() {
    Timers::NextFrame(this, [this] { Close(); });
}
