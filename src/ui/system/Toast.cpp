/*
 * Sets the label's text, then runs one routine that fades the node in, waits and fades it out
 * before destroying it; a time of 2 keeps it about 3 seconds.
 */
#include "ui/system/Toast.h"

REGISTER_COMPONENT(Toast);

void Toast::SetToast(const std::string& text, float time) {
    descript->SetText(text);
    Start(ToastFade(time));
}

Routine Toast::ToastFade(float time) {
    constexpr float kFadeSeconds = 0.5f;
    co_await Animate(kFadeSeconds, [this](float t) { node->alpha = t; });
    co_await Seconds(time);
    co_await Animate(kFadeSeconds, [this](float t) { node->alpha = 1 - t; });
    node->Destroy();
}
