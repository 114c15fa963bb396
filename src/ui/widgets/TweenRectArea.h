// Eases the size delta of its node, or of the node "mRect", from one size to another or back.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Child.h"

class TweenRectArea : public Component {
public:
    Vec2 from{0};
    Vec2 to{0};
    float delayTime = 0.3f;  // the duration

    // Cuts a running tween short, without its callbacks.
    void Play(bool reversed, Action endCallback = {}, Action endBeforeCallback = {});
    bool IsWork() const { return cachedCoroutine.Active(); }

protected:
    void Configure(Attributes& attributes) override;

private:
    Routine Tween(Vec2 start, Vec2 end, Action endCallback, Action endBeforeCallback);

    OptionalChild<Node> mRect{this, "mRect"};
    Curve curve{Ease::Out};
    Subscription cachedCoroutine;
};
