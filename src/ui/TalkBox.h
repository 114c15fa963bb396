// The speech bubble of the scripted tutorials, over a blocker that covers the screen. Every press on the blocker
// advances the script by one step. Once it is hidden, with its parent or otherwise, it is gone for good.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Child.h"

class Animator;
class Image;
class Label;
class PointerArea;

class TalkBox : public Component {
public:
    enum class EPos { Top, Center, Bottom };
    using DelegateOnNext = std::function<void(TalkBox* talkBox, int step)>;

    TalkBox();

    // Builds "help/pf_TalkBox" below a panel that fills the screen.
    static Ref<TalkBox> Create(Node* parent);

    // While there is one, the back key does nothing.
    static bool isInstance() { return enabledCount > 0; }
    // Enter moves a bubble on wherever a tap would: when the blocker of one takes presses, a tap there moves the lesson
    // on (it has a listener) and nothing lies over it at the middle of the screen or of one of its quarters. False when
    // no bubble would take such a tap, so that Enter may press what the lesson lets a tap press.
    static bool MoveOnByKey();
    // The full-screen blocker of a bubble that takes presses: what lies under it may still follow the fingers' gestures
    // and the wheel.
    static bool IsBackdrop(const Node* node);

    DelegateOnNext onNext;
    void AddListner(DelegateOnNext listener) { onNext = std::move(listener); }

    void SetTalk(const std::string& text, bool isBlind);
    void OnNext();
    void ResetIndex() { callIdx = -1; }

    void SetBlind(bool blind);
    void SetBlock(bool block);  // false lets the pointer through to the screen below
    void ShowIcon(bool show);
    void ShowTalkBox(bool show);
    void ShowNextMark(bool show) { nextMark->SetActive(show); }
    void SetPos(EPos pos);
    // Stands at `preferred` unless the character or its bubble would cover one of `keepClear` there; then at the first
    // of the other places that covers none, or at `preferred` when each place covers one.
    void SetPos(EPos preferred, std::span<const Rect> keepClear);
    // Places it so with what `keepClear` gives at every new text, and again whenever one of those comes to lie under
    // the character or its bubble while it talks.
    void StandClearOf(EPos preferred, std::function<std::vector<const Node*>()> keepClear);
    // What the character and its bubble cover, in canvas units; empty while the character is hidden.
    Rect Covered() const;
    // Moves the place of `pos` up by `dy`, for a screen whose bars or popups would lie under the character there.
    void Nudge(EPos pos, float dy);

    // Lifts an element above the blocker, where it stays bright and can be pressed; RestoreTarget puts the last back.
    void SetFrontTarget(Node* target);
    void RestoreTarget();
    // The elements that are lifted now.
    std::vector<const Node*> LiftedTargets() const;
    // Draws a marker above the lifted elements.
    void BringToFront(Node* marker) const;

    void AddDestroy(Node* other) { destroyList.emplace_back(other); }
    // At the end of the frame, with what was added. Elements that are still lifted go back first.
    void SelfDestroy();

private:
    struct Lifted {
        Ref<Node> target;
        std::optional<int> sortOrder;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    bool Covers(std::span<const Rect> rects) const;
    void OnEnable() override;
    void OnDisable() override;
    bool TakesTapsInFront() const;

    static inline int enabledCount = 0;
    static inline std::vector<TalkBox*> enabledBoxes;

    Child<Node> rtfCharacter{this, "rtfCharacter"};
    Child<Node> imgCharacter{this, "imgCharacter"};
    Child<Node> speechBubble{this, "speechBubble"};
    Child<Node> nextMark{this, "nextMark"};
    Child<Image> imgBackBlock;
    Child<PointerArea> tapArea;
    Child<Label> txtSpeech;
    Child<Animator> amtTalkBox;

    int callIdx = -1;
    std::array<float, 3> nudges{};  // by EPos
    EPos standPos = EPos::Bottom;
    std::function<std::vector<const Node*>()> standClearOf;
    std::vector<Ref<Node>> destroyList;
    std::vector<Lifted> lifted;
};
