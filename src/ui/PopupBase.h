// A popup of the lobby scene's stack. A scene popup ("scene_ui/<class>", held by UIMgr) is opened and closed; one that
// is built on demand ("prefab_ui/<name>", by Create) is opened once and destroyed as it closes.
//
// Attributes: opens and closes (bubble, fade, at-once), backButtonClose, notOCSound, isInstancePopup, music (played
// while it is open), defaultButton (the child that Enter presses). A child named btnClose calls OnButtonClose.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "ui/Dim.h"
#include "ui/UIBase.h"

class PopupBase : public UIBase {
public:
    enum class Motion { AtOnce, Bubble, Fade };

    bool backButtonClose = true;
    std::string music;
    std::string defaultButton;

    // Builds the popup from "prefab_ui/<templateName>" a little later, opens it and hands it to the callback. When it
    // cannot be built, or has closed itself on opening, the fault is logged and the callback is handed null.
    template <class T>
    static void Create(const std::string& templateName, std::function<void(T*)> instanceCall) {
        CreatePopup(templateName, [templateName, instanceCall = std::move(instanceCall)](PopupBase* popup) {
            T* built = dynamic_cast<T*>(popup);
            if (popup && !built) Log::Error("The popup template {} is not a {}", templateName, typeid(T).name());
            Call(instanceCall, built);
        });
    }

    // Each returns false when the popup is open already. The first two move as the template says.
    bool Open(Dim dim = Dim::Normal) { return OpenWith(opens, dim, nullptr); }
    bool Open(Action closeCallback);
    bool Open_Bubble(Dim dim = Dim::Normal, Action onOpened = {}) {
        return OpenWith(Motion::Bubble, dim, std::move(onOpened));
    }
    bool Open_Fade(Dim dim = Dim::Normal, Action onOpened = {}) {
        return OpenWith(Motion::Fade, dim, std::move(onOpened));
    }

    // Close() is at once, and Close(esc) moves as the template says. onClose runs when the motion has ended.
    bool Close() override;
    bool Close(bool esc) override;
    bool Close_Bubble(bool esc) { return CloseWith(Motion::Bubble, esc); }
    bool Close_Fade(bool esc) { return CloseWith(Motion::Fade, esc); }
    virtual void OnButtonClose() { Close(false); }
    // What Enter presses while the popup is in front: attribute "defaultButton" names it, or the usual rule finds it.
    virtual Button* DefaultButton() const;

    // A popup hides while a child that it opened is in use: it stays open, but is neither seen nor in front.
    void Hide();
    void Show();

    bool IsOpen() const { return isOpen; }
    bool IsShow() const { return isShow; }
    bool IsCloseAni() const { return isCloseAni; }

protected:
    void Configure(Attributes& attributes) override;

    // Every way of opening and of closing comes by here: once the popup is on the stack, and before it is deactivated.
    virtual void OnOpen() {}
    virtual void OnClosing() {}

    // Motions for popups that direct their own.
    Routine BubbleEaseBack(bool opening);
    Routine Bubble();
    Routine BubbleOut();
    Routine FadeInOut(Ref<Node> group, bool opening, float duration);
    static Routine BubbleTarget(Ref<Node> target);
    static Routine FadeIn(const Ref<Node>& group);
    static Routine FadeOut(const Ref<Node>& group);

    bool isInstancePopup = false;
    bool notOCSound = false;
    Dim createdDim = Dim::Normal;  // what Create opens it with; attribute "dim" (normal, clear, none)

private:
    static void CreatePopup(std::string templateName, std::function<void(PopupBase*)> instanceCall);
    static Routine Build(std::string templateName, std::function<void(PopupBase*)> instanceCall);

    bool OpenWith(Motion motion, Dim dim, Action onOpened);
    bool CloseWith(Motion motion, bool esc);
    Routine Move(Motion motion, bool opening, Action then);
    void Leave();
    void SetShown(bool shown);
    void PlaySound(bool opening) const;

    OptionalChild<Button> btnClose{this, "btnClose"};
    Motion opens = Motion::Bubble;
    Motion closes = Motion::Fade;
    Subscription closeListener;
    Subscription moving;
    Dim openedDim = Dim::Normal;
    bool isOpen = false;
    bool isShow = true;
    bool isCloseAni = false;
};
