// Components that take one property of their node from one value to another: TweenScale, TweenPosition, TweenAlpha and
// TweenRotation. Attributes: from, to, duration, delay, curve, repeat (once, loop, pingPong), autoplay.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class Tween : public Component {
public:
    enum class Repeat { Once, Loop, PingPong };

    Vec2 from{0};  // alpha and rotation use x alone
    Vec2 to{1};
    float duration = 0.3f;
    float delay = 0;  // before a forward play from the very start
    Curve curve{Ease::InOut};
    Repeat repeat = Repeat::Once;

    // Raised whenever a play arrives, in either direction.
    Event<> onFinished;

    // These go on from where the tween stands. The callback comes in a later frame, and never if the play is stopped
    // or replaced. Deactivating the node stops it.
    void PlayForward(Action onEnd = {}) { Play(false, std::move(onEnd)); }
    void PlayReverse(Action onEnd = {}) { Play(true, std::move(onEnd)); }
    void Restart(Action onEnd = {});

    void Stop();
    void JumpTo(float newProgress);  // stops there: 0 is `from`, 1 is `to`
    bool IsPlaying() const { return playing; }

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    virtual void Apply(Vec2 value) = 0;
    // Whether a loop's step from one value to the next shows. A slow loop then changes its node, and the picture, only
    // as often as that does.
    virtual bool Shows(Vec2 before, Vec2 after) const { return before != after; }

    void OnUpdate() override;
    void Play(bool backwards, Action onEnd);
    Vec2 Value() const { return glm::mix(from, to, curve.Evaluate(progress)); }
    void Show() { Apply(shown = Value()); }

    Action endCall;
    Vec2 shown{0};
    float progress = 0;
    float waiting = 0;
    bool autoplay = false;  // restarts whenever it is enabled
    bool playing = false;
    bool reversed = false;
};

// A loop moves, turns or scales its node by a whole pixel of the window at a time, or more (see Visible.h); a fade
// takes every step.
class TweenScale final : public Tween {
    void Apply(Vec2 value) override { node->SetScale(value); }
    bool Shows(Vec2 before, Vec2 after) const override;
};

class TweenPosition final : public Tween {
    void Apply(Vec2 value) override { node->SetPosition(value); }
    bool Shows(Vec2 before, Vec2 after) const override;
};

class TweenAlpha final : public Tween {
    void Apply(Vec2 value) override { node->alpha = Clamp01(value.x); }
};

class TweenRotation final : public Tween {
    void Apply(Vec2 value) override { node->SetRotation(value.x); }
    bool Shows(Vec2 before, Vec2 after) const override;
};
