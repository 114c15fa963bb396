// A waiting screen for one against one, with a rolling ball and a ticker of tips. Every battle now waits in
// Pop_MatchingWaite instead.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class Pop_PvpWaiting : public PopupBase {
public:
    Action CallCancel;
    Action CallEndAnimatoin;

    void SetLabel(GameMode gameMode);
    // The other player is found. No UI takes input until the animation has ended.
    void SetOtherLabel();
    void OnButtonCancle() { Call(CallCancel); }

private:
    void OnLoad() override;
    void OnAnimationEvent(std::string_view name);
    Routine Roll();
    Routine ShowTips();

    Subscription ticker;
    Subscription rolling;
    Child<Animator> myAnimator{this, "myAnimator"};
    Child<Node> rtfBall{this, "rtfBall"};
    Child<Label> txtDescript{this, "txtDescript"};
    Child<Button> btnCancel{this, "btnCancel"};
};
