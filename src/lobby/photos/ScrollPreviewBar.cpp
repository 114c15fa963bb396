/*
 * Keeps two lists of different lengths at the same relative scroll position, and fades the narrow
 * one in and out. A move of either list reaches the other through Follow, and the recorded
 * positions stop the follower's own move from being passed back. Init must come first, since it
 * sets the target that the scroll handlers and SmoothMove use.
 */
#include "lobby/photos/ScrollPreviewBar.h"

#include "engine/time/Timers.h"

REGISTER_COMPONENT(ScrollPreviewItem);
REGISTER_COMPONENT(ScrollPreviewBar);

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kGlideSeconds = 0.4f;
constexpr double kShowSeconds = 2;
constexpr int kVertical = 1;

float ContentY(const ListView& list) {
    return list.Content()->Position().y;
}

bool CanScroll(const ListView& list) {
    return list.Content()->Size().y > list.Viewport()->Size().y;
}

// Returns where the follower's content is then.
float Follow(ListView& follower, const ListView& leader) {
    // A list that fits its view has no scroll range to map, and one that is being dragged is left
    // to the finger.
    if (!follower.Dragging() && CanScroll(follower) && CanScroll(leader)) {
        follower.SetNormalizedPosition(std::clamp(leader.NormalizedPosition().y, 0.f, 1.f), kVertical);
    }
    return ContentY(follower);
}

}  // namespace

void ScrollPreviewItem::Reload(ListView*, int itemIndex) {
    text->SetText(std::to_string(itemIndex + 1));
}

void ScrollPreviewBar::Init(ListView* targetList, Action onScroll) {
    target = targetList;
    onScrollChange = std::move(onScroll);
    Release();
    target->onValueChanged.Add(this, &ScrollPreviewBar::OnScrollTarget);
    preview->onValueChanged.Add(this, &ScrollPreviewBar::OnScrollPreview);
    // Without this a running glide would go on setting the position against the finger.
    for (ListView* list : {targetList, preview.Get()}) list->onBeginDrag.Add(this, [this] { glide.Cancel(); });
}

void ScrollPreviewBar::Refresh(int entryCount, const std::function<void(int)>& onClick) {
    glide.Cancel();
    preview->Setup(entryCount);
    preview->ScrollTo(0);
    for (ScrollPreviewItem* entry : preview->Items<ScrollPreviewItem>()) {
        entry->button->onClick.Set(entry, [entry, onClick] { onClick(entry->Index()); });
    }
    Show();
}

void ScrollPreviewBar::Highlight(const std::function<bool(int)>& isFocus) {
    for (ScrollPreviewItem* entry : preview->Items<ScrollPreviewItem>()) {
        entry->highLight->SetActive(entry->Index() >= 0 && isFocus(entry->Index()));
    }
}

void ScrollPreviewBar::OnScrollTarget() {
    // A target that lies exactly where Follow last put it hasn't moved by itself. The exchange
    // uses the record up: NAN equals no position, so the next event passes as a real move.
    if (ContentY(*target) != std::exchange(followedTargetY, NAN)) followedPreviewY = Follow(*preview, *target);
    Call(onScrollChange);
    Show();
}

void ScrollPreviewBar::OnScrollPreview() {
    if (ContentY(*preview) != std::exchange(followedPreviewY, NAN)) followedTargetY = Follow(*target, *preview);
    Call(onScrollChange);
}

void ScrollPreviewBar::SmoothMove(float targetY) {
    target->StopMovement();
    preview->StopMovement();
    glide.Cancel();
    const float to = std::min(targetY, target->Limits().max.y);
    glide = Start(Animate(
        kGlideSeconds, [this, from = ContentY(*target), to](float t) { target->Content()->SetY(Lerp(from, to, t)); }));
}

void ScrollPreviewBar::Show() {
    hideTimer.Cancel();
    hideTimer = Timers::After(this, kShowSeconds, [this] { FadeTo(0); });
    if (!shown) FadeTo(1);
}

void ScrollPreviewBar::FadeTo(float alpha) {
    shown = alpha > 0;
    fade.Cancel();
    // The time shrinks with the distance left: from alpha 0.4 to 1 it is 0.6 * 0.5 = 0.3 seconds,
    // so a fade that turns round midway keeps its pace.
    fade = Start(Animate(std::abs(alpha - node->alpha) * kFadeSeconds, [this, from = node->alpha, alpha](float t) {
        node->alpha = Lerp(from, alpha, t);
        node->takesInput = node->alpha > 0;
    }));
}

void ScrollPreviewBar::Release() {
    for (const Subscription& running : {glide, fade, hideTimer}) running.Cancel();
    shown = false;
    node->alpha = 0;
    node->takesInput = false;
}
