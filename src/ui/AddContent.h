// A full-screen page opened from the lobby's add-content tab. It lives from Init until Close destroys it, and the
// lobby's pager is hidden meanwhile. Children named btnBack and btnInfo call OnButtonBack and OnButtonInfo.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/UIBase.h"

class AddContent : public UIBase {
public:
    void Init(Node* parent, Action closeCallback);
    bool Close() override;
    using UIBase::Close;

    virtual void OnButtonBack();
    virtual void OnButtonInfo() {}

protected:
    using UIBase::Init;

    Action closeCall;

private:
    OptionalChild<Button> btnBack{this, "btnBack"};
    OptionalChild<Button> btnInfo{this, "btnInfo"};
};
