// A full-screen page opened from the lobby's add-content tab. It lives from Init until Close destroys it, and the
// lobby's pager is hidden meanwhile. Children named btnBack and btnInfo call OnButtonBack and OnButtonInfo.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/UIBase.h"

class AddContent : public UIBase {
public:
    void Init(Node* parent, Action closeCallback);
    bool Close() override;
    // The back key brings back a page that has stepped aside.
    bool Close(bool esc) override;

    // The page stays open, out of sight, while the pager shows another; it comes back with its own page or the back
    // key, and then runs `onBack`.
    void StepAside(Action onBack) { aside = std::move(onBack); }
    void StepBack() { Call(std::exchange(aside, nullptr)); }
    bool IsAside() const { return static_cast<bool>(aside); }

    virtual void OnButtonBack();
    virtual void OnButtonInfo() {}

protected:
    using UIBase::Init;

    Action closeCall;

private:
    Action aside;
    OptionalChild<Button> btnBack{this, "btnBack"};
    OptionalChild<Button> btnInfo{this, "btnInfo"};
};
