#include "ui/widgets/TweenRectArea.h"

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
    for (float checkTime = 0; checkTime < delayTime; checkTime += Time::SmoothDelta()) {
        co_await NextFrame();
        rect->SetSizeDelta(Lerp(start, end, curve.Evaluate(checkTime / delayTime)));
    }
    rect->SetSizeDelta(end);
    Call(endBeforeCallback);
    co_await EndOfFrame();
    Call(endCallback);
}
