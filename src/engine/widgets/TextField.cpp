/*
 * Edits a single line of UTF-8 text, with caret and selection as byte offsets of the selection's
 * two ends, equal when nothing is selected. The field named by `edited` has the keyboard:
 * BeginEditing subscribes it to keys, text and presses, and EndEditing drops these again. Edits go
 * through Insert and Erase, which change the text, call Show to lay out label and marks, and raise
 * onValueChanged last. What an input method is still composing stays in composition, outside the
 * text, and is only shown at the caret.
 */
#include "engine/widgets/TextField.h"

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Unicode.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(TextField);

namespace {

constexpr double kBlinkSeconds = 1;

Ref<TextField> edited;

bool IsContinuationByte(char byte) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx: é is C3 A9, and A9
    // & C0 = 80.
    return (byte & 0xC0) == 0x80;
}

std::string WithoutControls(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::erase_if(characters, Unicode::IsControl);
    return Unicode::Encode(characters);
}

}  // namespace

TextField::TextField() : label(this, "text") {}

void TextField::Configure(Attributes& attributes) {
    attributes.Read("characterLimit", characterLimit);
}

void TextField::OnLoad() {
    // Without markup the label shows the text as typed, so byte offsets in the text also serve for
    // the label.
    label->SetMarkup(false);
    label->SetWrap(false);
    label->SetShrink(false);
    label->SetAlign(TextAlign::Left);
    label->node->SetAnchors({0, 0}, {0, 1});
    label->node->SetPivot({0, 0.5f});
    label->node->SetSizeDelta(Vec2(0));
    label->node->Parent()->clips = true;
    Show();
}

void TextField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after cleaning and cutting, so a value that comes out the same raises nothing.
    if (text != before) onValueChanged.Raise(text);
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    text = WithoutControls(value);
    // The limit counts UTF-16 units, so a character beyond U+FFFF, such as U+1F600, uses up two.
    if (characterLimit > 0) text = Unicode::Utf16Prefix(text, characterLimit);
    composition.clear();
    caret = selection = text.size();
    Show();
}

bool TextField::Editing() const {
    return edited == this;
}

void TextField::BeginEditing() {
    if (Editing() || !Running() || !interactable) return;
    // The other field must end before `edited` changes, because EndEditing returns at once for a
    // field that is not the edited one.
    if (edited) edited->EndEditing();
    edited = this;
    caret = selection = text.size();
    listeners.Add(Input::KeyPressed().Add(this, &TextField::OnKey));
    listeners.Add(Input::TextEntered().Add(this, &TextField::OnText));
    listeners.Add(EventSystem::Pressed().Add(this, [this](const PointerEvent& press) {
        if (!press.target || !press.target->IsWithin(node)) EndEditing();
    }));
    Input::SetTextInputArea(node->WorldRect());
    Show();
}

void TextField::EndEditing() {
    if (!Editing()) return;
    // Cleared before the rest, so the Show within Insert already hides the caret and scrolls back
    // to the start, and a listener that calls EndEditing again finds nothing to do.
    edited = nullptr;
    listeners.Clear();
    Input::SetTextInputArea(std::nullopt);
    // What the input method was composing is what the player sees, so it counts.
    Insert(std::exchange(composition, {}));
    onEndEdit.Raise(text);
}

void TextField::SetInteractable(bool value) {
    interactable = value;
    if (!value) EndEditing();
}

void TextField::OnPointerClick(const PointerEvent& event) {
    // While something is being composed the label holds more than the text, so a tapped byte would
    // not match an offset in the text.
    if (!AcceptsPress() || !composition.empty()) return;
    // Measured before BeginEditing, which puts the caret at the end and may slide the label away
    // from under the finger.
    const size_t tapped = label->ByteAt(label->node->WorldToLocal(event.position));
    BeginEditing();
    caret = selection = std::min(tapped, text.size());
    Show();
}

void TextField::OnLateUpdate() {
    if (!Editing()) return;
    // The caret is visible in the first half of each period. Show restarts the period, so the
    // caret stays solid while the player types or moves it.
    caretMark->visible = std::fmod(Time::Now() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    Input::SetTextInputArea(node->WorldRect());
}

void TextField::OnKey(Key key) {
    if (!composition.empty()) return;  // the keys belong to the input method
    const auto [first, last] = std::minmax({caret, selection});
    switch (key) {
        case Key::Backspace: return EraseSelectionOr(Before(caret), caret);
        case Key::Delete: return EraseSelectionOr(caret, After(caret));
        case Key::WordBackspace: return EraseSelectionOr(WordBefore(caret), caret);
        case Key::WordDelete: return EraseSelectionOr(caret, WordAfter(caret));
        case Key::SelectAll:
            selection = 0;
            caret = text.size();
            return Show();
        case Key::Copy: return Device::GetDesktop().SetClipboard(std::string(Selected()));
        case Key::Cut:
            Device::GetDesktop().SetClipboard(std::string(Selected()));
            if (first == last) return Erase(0, text.size());
            EraseSelection();
            return;
        case Key::Paste: return Insert(Device::GetDesktop().Clipboard());
        case Key::Enter:
            // Editing ends first, so a submit listener finds the final text and may start editing
            // anew.
            EndEditing();
            onSubmit.Raise(text);
            return;
        // An arrow first ends a selection at its own side.
        case Key::Left: return MoveCaret(first != last ? first : Before(caret));
        case Key::Right: return MoveCaret(first != last ? last : After(caret));
        case Key::WordLeft: return MoveCaret(WordBefore(caret));
        case Key::WordRight: return MoveCaret(WordAfter(caret));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text.size());
        default: return;
    }
}

void TextField::MoveCaret(size_t byte) {
    caret = selection = byte;
    Show();
}

// Without a selection this is the whole text, so Copy then takes everything and Cut empties the
// field.
std::string_view TextField::Selected() const {
    const auto [first, last] = std::minmax({caret, selection});
    return first == last ? std::string_view(text) : std::string_view(text).substr(first, last - first);
}

bool TextField::EraseSelection() {
    if (caret == selection) return false;
    const auto [first, last] = std::minmax({caret, selection});
    Erase(first, last);
    return true;
}

// An erasing key takes the selection where there is one, and otherwise what it reaches from the caret.
void TextField::EraseSelectionOr(size_t from, size_t to) {
    if (!EraseSelection()) Erase(from, to);
}

void TextField::OnText(const Input::TextEvent& event) {
    if (!event.composing) {
        // Cleared before Insert, whose Show would otherwise draw the finished composition beside
        // the inserted text.
        composition.clear();
        return Insert(event.text);
    }
    // A composition takes the selection's place as it starts, and is inserted as it ends.
    if (!event.text.empty()) EraseSelection();
    composition = WithoutControls(event.text);
    Show();
}

// What is added takes the selection's place, in one change; nothing to add leaves the text and the selection as they
// were.
void TextField::Insert(std::string_view addition) {
    std::string fitting = WithoutControls(addition);
    if (fitting.empty()) return Show();
    // Given a braced list, minmax returns copies. The last test needs them, since caret and
    // selection have become equal by then.
    const auto [first, last] = std::minmax({caret, selection});
    text.erase(first, last - first);
    // Counted after the selection is gone, so what is replaced makes room: in a full field of 10
    // units with 3 selected, 3 units still fit.
    if (characterLimit > 0) {
        fitting = Unicode::Utf16Prefix(fitting, std::max(0, characterLimit - Unicode::Utf16Length(text)));
    }
    text.insert(first, fitting);
    caret = selection = first + fitting.size();
    Show();
    // Replacing a selection counts as a change even if the limit left nothing of the addition.
    if (!fitting.empty() || first != last) onValueChanged.Raise(text);
}

void TextField::Erase(size_t from, size_t to) {
    if (from == to) return;
    text.erase(from, to - from);
    caret = selection = from;
    Show();
    onValueChanged.Raise(text);
}

size_t TextField::Before(size_t byte) const {
    // In "aé", bytes 61 C3 A9, the step from 3 passes A9 and stops at 1. At 0 it stays at 0, and
    // Erase ignores the empty range.
    while (byte > 0 && IsContinuationByte(text[--byte])) {
    }
    return byte;
}

size_t TextField::After(size_t byte) const {
    // At the end this reads the string's terminating zero, which std::string allows; it is no
    // continuation byte, so the loop stops there.
    while (byte < text.size() && IsContinuationByte(text[++byte])) {
    }
    return byte;
}

bool TextField::IsWordAt(size_t byte) const {
    const std::u32string character = Unicode::Decode(std::string_view(text).substr(byte, After(byte) - byte));
    return !character.empty() && (Unicode::IsLetter(character[0]) || Unicode::IsDigit(character[0]));
}

// A word move passes over what lies between words, then over the word.
size_t TextField::WordBefore(size_t byte) const {
    while (byte > 0 && !IsWordAt(Before(byte))) byte = Before(byte);
    while (byte > 0 && IsWordAt(Before(byte))) byte = Before(byte);
    return byte;
}

// In "one, two", the move from 3 passes the comma and the space to 5, then the word to 8.
size_t TextField::WordAfter(size_t byte) const {
    while (byte < text.size() && !IsWordAt(byte)) byte = After(byte);
    while (byte < text.size() && IsWordAt(byte)) byte = After(byte);
    return byte;
}

void TextField::Show() {
    // The composition goes into a copy, so the text stays free of it. The placeholder goes by the
    // label, and so gives way as soon as composing starts.
    label->SetText(std::string(text).insert(caret, composition));
    if (placeholder) placeholder->SetActive(label->Text().empty());
    caretMark->SetActive(Editing());
    if (selectionMark) selectionMark->SetActive(Editing() && caret != selection && composition.empty());
    caretMovedAt = Time::Now();
    if (!Editing()) {
        scroll = 0;
        label->node->SetPosition(Vec2(0));
        return;
    }

    // The text slides only as far as it must for the caret to stay in view.
    const float room = std::max(0.f, label->node->Parent()->Size().x - caretMark->Size().x);
    const float caretX = label->CaretAt(static_cast<int>(caret + composition.size())).min.x;
    // With room 100, width 250 and scroll 0, a caret at 130 gives clamp(0, 30, 130) = 30 and
    // stands at the right edge. If the text shrinks to 110, min(30, 10) pulls it back to 10 so
    // that no gap opens on the right. For text shorter than the room this turns negative, which
    // the next line lifts to 0.
    scroll = std::clamp(std::min(scroll, label->PreferredWidth() - room), caretX - room, caretX);
    scroll = std::max(scroll, 0.f);
    label->node->SetX(-scroll);
    caretMark->SetWorldPosition(label->node->ToWorld()({caretX + caretMark->Size().x / 2, 0}));
    if (selectionMark && selectionMark->ActiveSelf()) {
        const auto [first, last] = std::minmax({caret, selection});
        const float from = label->CaretAt(static_cast<int>(first)).min.x;
        const float to = label->CaretAt(static_cast<int>(last)).min.x;
        selectionMark->SetSize({to - from, caretMark->Size().y});
        selectionMark->SetWorldPosition(label->node->ToWorld()({(from + to) / 2, 0}));
    }
}
