#include "ui/widgets/TweenRectArea.h"

#include <algorithm>

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(TweenRectArea);

void TweenRectArea::Configure(Attributes& attributes) {
    attributes.Read("from", from);
    attributes.Read("to", to);
    attributes.Read("delayTime", delayTime);
    curve.Read(attributes, "curve");
}

void TweenRectArea::Play(bool reversed, Action endCallback, Action endBeforeCallback) {
    cachedCoroutine.Cancel();
    cachedCoroutine =
        Start(Tween(reversed ? to : from, reversed ? from : to, std::move(endCallback), std::move(endBeforeCallback)));
}

Routine TweenRectArea::Tween(Vec2 start, Vec2 end, Action endCallback, Action endBeforeCallback) {
    Node* rect = mRect ? mRect.Get() : node;
    // Each step's size is that of the time elapsed before its frame, so the last is of the last time within the
    // duration: the end itself only when a frame falls on it.
    for (float checkTime = 0; !(checkTime > delayTime);) {
        co_await NextFrame();
        const float factor = delayTime > 0 ? std::clamp(checkTime / delayTime, 0.f, 1.f) : 1;
        checkTime += Time::SmoothDelta();
        rect->SetSizeDelta(Lerp(start, end, curve.Evaluate(factor)));
    }
    Call(endBeforeCallback);
    co_await EndOfFrame();
    Call(endCallback);
}
