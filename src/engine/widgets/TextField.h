// One line of text that the player edits. A tap starts the editing; Enter, or a press elsewhere, ends it. Its children
// are the label "text", whose parent clips it, the node "caret" and, if wanted, "placeholder" and "selection" (drawn
// over what is selected). The usual keys edit it: select all, copy, cut and paste the selection (or the whole text
// without one), and move or erase by words.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"

class Label;

class TextField : public Component, public IPressHandler {
public:
    TextField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;   // Enter was pressed
    Event<const std::string&> onEndEdit;  // for whatever reason

    int characterLimit = 0;  // in UTF-16 units; 0: none

    // Without what the input method is still composing.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool Editing() const;
    void BeginEditing();
    void EndEditing();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool AcceptsPress() const override { return interactable && node->IsInteractable(); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override { EndEditing(); }
    void OnLateUpdate() override;

private:
    void OnKey(Key key);
    void OnText(const Input::TextEvent& event);
    void Insert(std::string_view addition);
    void Erase(size_t from, size_t to);
    bool EraseSelection();
    void EraseSelectionOr(size_t from, size_t to);
    void MoveCaret(size_t byte);
    std::string_view Selected() const;
    size_t Before(size_t byte) const;
    size_t After(size_t byte) const;
    bool IsWordAt(size_t byte) const;
    size_t WordBefore(size_t byte) const;
    size_t WordAfter(size_t byte) const;
    void Show();

    Child<Label> label;
    Child<Node> caretMark{this, "caret"};
    OptionalChild<Node> placeholder{this, "placeholder"};
    OptionalChild<Node> selectionMark{this, "selection"};

    std::string text;
    std::string composition;
    size_t caret = 0;      // a byte of the text
    size_t selection = 0;  // the other end of the selection, a byte of the text; at the caret without one
    double caretMovedAt = 0;
    float scroll = 0;
    bool interactable = true;
    Subscriptions listeners;
};
