/*
 * Moves a progress between 0 and 1 while a tween plays, and hands the curve's value between `from`
 * and `to` to the subclass's Apply. Play sets direction, delay and callback; OnUpdate then waits,
 * advances, and either arrives or wraps round.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Visible.h"
#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenRotation);

void Tween::Configure(Attributes& attributes) {
    attributes.Read("from", from);
    attributes.Read("to", to);
    attributes.Read("duration", duration);
    attributes.Read("delay", delay);
    attributes.Read("autoplay", autoplay);
    attributes.Read("repeat", repeat, {{"once", Repeat::Once}, {"loop", Repeat::Loop}, {"pingPong", Repeat::PingPong}});
    curve.Read(attributes, "curve");
}

void Tween::OnEnable() {
    if (autoplay && !playing) Restart();
}

void Tween::Play(bool backwards, Action onEnd) {
    reversed = backwards;
    waiting = !backwards && progress == 0 ? delay : 0;
    endCall = std::move(onEnd);
    playing = true;
    Show();
}

void Tween::Restart(Action onEnd) {
    progress = 0;
    PlayForward(std::move(onEnd));
}

void Tween::Stop() {
    playing = false;
    endCall = nullptr;
}

void Tween::JumpTo(float newProgress) {
    Stop();
    progress = Clamp01(newProgress);
    Show();
}

void Tween::OnUpdate() {
    if (!playing) return;
    if (waiting > 0) {
        // The frame that uses up the delay moves nothing yet.
        waiting -= Time::Delta();
        return;
    }

    const float seconds = repeat == Repeat::Once ? Time::Delta() : Time::AmbientDelta();
    const float step = duration > 0 ? seconds / duration : 1;
    // Counted in the direction of play. A ping-pong at 0.95 with a step of 0.1 covers 1.05, turns
    // round, and is 0.05 along the way back: progress is 0.95 again.
    const float covered = (reversed ? 1 - progress : progress) + step;
    const bool arrived = covered >= 1 && repeat == Repeat::Once;
    if (covered >= 1 && repeat == Repeat::PingPong) reversed = !reversed;
    const float along = arrived ? 1 : glm::fract(covered);
    progress = reversed ? 1 - along : along;
    if (repeat == Repeat::Once || Shows(shown, Value())) Show();
    if (!arrived) return;

    // The play is over and its callback taken out before anything is called, so a callback that
    // starts the tween again keeps its new play.
    playing = false;
    Call(std::exchange(endCall, nullptr));
    onFinished.Raise();
}

bool TweenScale::Shows(Vec2 before, Vec2 after) const {
    return Visible::Scaling(*node, before, after);
}

bool TweenPosition::Shows(Vec2 before, Vec2 after) const {
    return Visible::Shift(*node, after - before);
}

bool TweenRotation::Shows(Vec2 before, Vec2 after) const {
    return Visible::Turn(*node, after.x - before.x);
}
