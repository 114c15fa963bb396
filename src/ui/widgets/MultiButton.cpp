/*
 * Turns the pointer events of a button into its own events, with an optional sound before each but
 * the exit. A press can start two routines, one for repeats and one for the long hold. The hold
 * flag links them to the release: once a hold is reported, neither ButtonUp nor ButtonClick
 * follows until a new press clears it.
 */
#include "ui/widgets/MultiButton.h"

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(MultiButton);

namespace {

// The gap between two repeats is this, over the time for which the button has been held.
constexpr float kRepeatConstant = 0.7f / 4;

void Announce(const std::string& clip, const Event<>& event) {
    if (!clip.empty()) SoundMgr::Play(clip);
    event.Raise();
}

}  // namespace

void MultiButton::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("pressEnable", pressEnable);
    attributes.Read("holdEnable", holdEnable);
    attributes.Read("holdTime", holdTime);
    attributes.Read("downClip", downClip);
    attributes.Read("pressClip", pressClip);
    attributes.Read("upClip", upClip);
    attributes.Read("clickClip", clickClip);
    attributes.Read("holdClip", holdClip);
}

void MultiButton::OnLoad() {
    Button::OnLoad();
    SetInteractable(false);
    onInteractableChanged.Add(this, [this](bool interactable) {
        // A button disabled in mid-press must not go on repeating or report a hold.
        if (!interactable) StopAllRoutines();
    });
}

void MultiButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!AcceptsPress()) return;
    StopAllRoutines();
    hold = false;
    if (pressEnable) Start(Repeat());
    if (holdEnable) holding = Start(Hold());
    Announce(downClip, ButtonDown);
}

void MultiButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Leaving the button gives up the long hold only; repeats go on until the release.
    holding.Cancel();
    if (AcceptsPress()) ButtonExit.Raise();
}

void MultiButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Comes before the check, so that the routines end even if the button no longer accepts
    // presses.
    StopAllRoutines();
    if (AcceptsPress() && !hold) Announce(upClip, ButtonUp);
}

void MultiButton::OnPointerClick(const PointerEvent&) {
    if (AcceptsPress() && !hold) Announce(clickClip, ButtonClick);
}

Routine MultiButton::Repeat() {
    const double start = Time::Now();
    float sumInterval = 0;
    while (true) {
        co_await NextFrame();
        const float pressTime = static_cast<float>(Time::Now() - start);
        // The gap shrinks as the press lasts: the first repeat comes when t exceeds 0.175 / t, at
        // about 0.42 seconds, and the second at about 0.68. At a press time of 0 the gap is
        // infinite and nothing is raised.
        const float interval = kRepeatConstant / pressTime;
        if (pressTime <= sumInterval + interval) continue;
        sumInterval += interval;
        Announce(pressClip, ButtonPress);
    }
}

Routine MultiButton::Hold() {
    co_await Seconds(holdTime);
    hold = true;
    Announce(holdClip, ButtonHold);
}
