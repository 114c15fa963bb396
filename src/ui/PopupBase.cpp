/*
 * Carries a popup through opening, hiding, showing and closing, and tells UIMgr of each step.
 * OpenWith and CloseWith start a motion, and all ways of closing end in Leave, which resets the
 * state and destroys a popup built by CreatePopup. Three flags hold the state: isOpen lasts from
 * opening to Leave, isShow drops while an open popup is hidden, and isCloseAni marks a closing
 * motion under way. One motion at a time is kept in moving.
 */
#include "ui/PopupBase.h"

#include <stdexcept>

#include "engine/animation/Easing.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/input/EnterKey.h"

namespace {

constexpr int kFramesToLoad = 2;  // callers count on what they defer by one frame coming first
constexpr float kBubbleOpenSeconds = 0.3f;
constexpr float kBubbleCloseSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kSlowFadeSeconds = 0.5f;
constexpr float kBubblePeak = 1.2f;
constexpr float kBubbleSpeed = 4;  // scale a second

// The time follows from the distance: 0 to 1.2 takes 0.3 seconds, 1.2 back to 1 takes 0.05. The
// lambda copies the target, so the reference need not outlast the call.
Routine ScaleSteadily(const Ref<Node>& target, float from, float to) {
    return Animate(std::abs(to - from) / kBubbleSpeed, [=](float t) { target->SetScale(Lerp(from, to, t)); });
}

}  // namespace

void PopupBase::Configure(Attributes& attributes) {
    const auto readMotion = [&](const char* name, Motion& motion) {
        attributes.Read(name, motion,
                        {{"at-once", Motion::AtOnce}, {"bubble", Motion::Bubble}, {"fade", Motion::Fade}});
    };
    readMotion("opens", opens);
    readMotion("closes", closes);
    attributes.Read("dim", createdDim, {{"normal", Dim::Normal}, {"clear", Dim::Clear}, {"none", Dim::None}});
    attributes.Read("backButtonClose", backButtonClose);
    attributes.Read("notOCSound", notOCSound);
    attributes.Read("isInstancePopup", isInstancePopup);
    attributes.Read("music", music);
    attributes.Read("defaultButton", defaultButton);
}

Button* PopupBase::DefaultButton() const {
    return EnterKey::ButtonOf(*node, defaultButton);
}

void PopupBase::CreatePopup(std::string templateName, std::function<void(PopupBase*)> instanceCall) {
    Routine::Run(nullptr, Build(std::move(templateName), std::move(instanceCall)));
}

Routine PopupBase::Build(std::string templateName, std::function<void(PopupBase*)> instanceCall) {
    // Taken before the wait, so that the popup goes to the scene that asked for it and not to one
    // that has replaced it meanwhile.
    const Ref<UIMgr> manager = UIMgr::Instance;
    SystemUI::SetLoading(true);
    co_await Frames(kFramesToLoad);
    SystemUI::SetLoading(false);

    // Whatever goes wrong in building, the caller still hears of it, so that a waiting sequence goes on.
    Ref<PopupBase> popup;
    Guarded([&] {
        if (!manager) throw std::runtime_error("The popup " + templateName + " was asked for by a scene that has gone");
        Node* built = Templates::Instantiate("prefab_ui/" + templateName, manager->rootPopup);
        popup = built->Get<PopupBase>();
        if (!popup) {
            built->Destroy();
            throw std::runtime_error("The popup template " + templateName + " has no popup");
        }
        // Set before Open, because a popup that closes itself while opening is destroyed by Leave
        // only if this is already true.
        popup->isInstancePopup = true;
        popup->Open(popup->createdDim);
    });
    // The popup is null here when building failed, so the callback has to check.
    if (instanceCall) instanceCall(popup.Get());
}

bool PopupBase::Open(Action closeCallback) {
    onClose = std::move(closeCallback);
    return Open();
}

bool PopupBase::OpenWith(Motion motion, Dim dim, Action onOpened) {
    // An open but hidden popup is brought back by this; the isOpen test below then ends the call
    // with false.
    Show();
    if (isCloseAni) {
        // It will be destroyed when its closing ends, so it cannot be opened again.
        if (isInstancePopup) return false;
        Leave();  // opened again while it fades: the closing ends here, so that the opening is not lost
    }
    if (isOpen) return false;

    isOpen = true;
    openedDim = dim;
    // A popup can be opened many times, but its close button must be joined only once.
    if (btnClose && !closeListener.Active()) closeListener = btnClose->onClick.Add(this, &PopupBase::OnButtonClose);
    SetShown(true);
    node->SetScale(1);
    Activate();
    // Returning here keeps a popup that is already closed from being registered with UIMgr.
    if (!isOpen) return false;  // it has closed itself on being enabled
    if (UIMgr::Instance) UIMgr::Instance->OpenPopup(false, this, dim);
    moving = Start(Move(motion, true, std::move(onOpened)));
    OnOpen();
    return true;
}

bool PopupBase::Close() {
    if (!IsActive() || !Alive()) return false;
    // A closing motion has already played the sound. Leave then cuts that motion short.
    if (!isCloseAni) PlaySound(false);
    Leave();
    return true;
}

bool PopupBase::Close(bool esc) {
    if (closes != Motion::AtOnce) return CloseWith(closes, esc);
    return (!esc || backButtonClose) && Close();
}

bool PopupBase::CloseWith(Motion motion, bool esc) {
    // A second request during the closing motion is refused, as is the back key when
    // backButtonClose is off.
    if (!IsActive() || isCloseAni || (esc && !backButtonClose)) return false;
    isCloseAni = true;
    node->interactable = false;
    // An opening motion may still be running; it is stopped, and the scale it left halfway is put
    // back to 1 before the closing starts from there.
    moving.Cancel();
    node->SetScale(1);
    moving = Start(Move(motion, false, [this] { Leave(); }));
    return true;
}

Routine PopupBase::Move(Motion motion, bool opening, Action then) {
    switch (motion) {
        case Motion::AtOnce: PlaySound(opening); break;
        case Motion::Bubble: co_await BubbleEaseBack(opening); break;
        case Motion::Fade: co_await FadeInOut(node, opening, kFadeSeconds); break;
    }
    Call(then);
}

void PopupBase::Leave() {
    // The flags are reset before OnClosing and the callbacks, so that code run from them finds the
    // popup closed and can open it again.
    isOpen = false;
    isCloseAni = false;
    isShow = true;
    OnClosing();
    Deactivate();
    if (UIMgr::Instance) {
        UIMgr::Instance->ClosePopup(false, this);
    } else {
        // CallClose is made here only when there is no UIMgr to hand the closing to.
        CallClose();
    }
    if (isInstancePopup) node->Destroy();
}

void PopupBase::Hide() {
    // isOpen stays true while hidden, which is how Show knows that there is something to bring
    // back.
    if (!isOpen || !isShow) return;
    SetShown(false);
    if (UIMgr::Instance) UIMgr::Instance->ClosePopup(true, this);
}

void PopupBase::Show() {
    if (!isOpen || isShow) return;
    SetShown(true);
    if (UIMgr::Instance) UIMgr::Instance->OpenPopup(true, this, openedDim);
}

void PopupBase::SetShown(bool shown) {
    isShow = shown;
    node->visible = shown;
    node->interactable = shown;
    // Undoes what a fade left behind: after a closing fade the alpha is 0, and the next opening
    // would stay invisible.
    node->alpha = 1;
}

void PopupBase::PlaySound(bool opening) const {
    if (!notOCSound) SoundMgr::Play(opening ? "popupOpen" : "popupClose");
}

Routine PopupBase::BubbleEaseBack(bool opening) {
    PlaySound(opening);
    // Closing runs the opening curve backwards, from 1 to 0, and in 0.2 seconds instead of 0.3.
    // OutBack passes 1 before it settles, which gives the bounce.
    co_await Animate(opening ? kBubbleOpenSeconds : kBubbleCloseSeconds,
                     [this, opening](float t) { node->SetScale(Eased(Ease::OutBack, opening ? t : 1 - t)); });
}

Routine PopupBase::Bubble() {
    co_await ScaleSteadily(node, 0, kBubblePeak);
    // The sound falls on the peak, between the two halves, and not at the start.
    PlaySound(true);
    co_await ScaleSteadily(node, kBubblePeak, 1);
}

Routine PopupBase::BubbleOut() {
    co_await ScaleSteadily(node, 1, kBubblePeak);
    PlaySound(false);
    co_await ScaleSteadily(node, kBubblePeak, 0);
}

Routine PopupBase::BubbleTarget(Ref<Node> target) {
    co_await ScaleSteadily(target, 0, kBubblePeak);
    co_await ScaleSteadily(target, kBubblePeak, 1);
}

// The group is taken by value because a coroutine's parameters must last until it resumes.
Routine PopupBase::FadeInOut(Ref<Node> group, bool opening, float duration) {
    PlaySound(opening);
    co_await Animate(duration, [=](float t) { group->alpha = opening ? t : 1 - t; });
}

Routine PopupBase::FadeIn(const Ref<Node>& group) {
    return Animate(kSlowFadeSeconds, [=](float t) { group->alpha = t; });
}

Routine PopupBase::FadeOut(const Ref<Node>& group) {
    return Animate(kSlowFadeSeconds, [=](float t) { group->alpha = 1 - t; });
}
