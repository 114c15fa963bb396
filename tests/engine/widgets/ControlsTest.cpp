/*
 * Drives toggles, a slider and a text field through input and checks both their state and the
 * changes they report. Setters that do not notify are set against taps and keys, which do. Typed
 * text is posted as an input event and taken in by a step of the engine, and the clipboard comes
 * from the desktop device. The field's limit counts UTF-16 units, not characters.
 */
#include <variant>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformTest.h"

namespace {

using ControlsTest = EngineTest;

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Node* group = Templates::FromText(R"(
        <ToggleGroup>
          <Toggle size="80" pos="-100 0" isOn="true"><Node name="whenOn"/></Toggle>
          <Toggle size="80" pos="100 0"/>
        </ToggleGroup>)");
    const auto toggles = group->GetAllInChildren<Toggle>();
    std::string heard;
    // Tapping the second toggle first reports the first going off, then its own going on. The
    // second tap adds nothing, since the toggle that is on cannot be tapped off.
    for (int i : {0, 1})
        toggles[i]->onValueChanged.Add(group, [&, i](bool on) { heard += fmt::format("{}{:d} ", i, on); });

    Tap(toggles[1]->node);
    Tap(toggles[1]->node);
    EXPECT_EQ(heard, "00 11 ");
    EXPECT_FALSE(group->Find("whenOn")->ActiveSelf());

    // Turns the other toggle off as well, without a report from either.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "00 11 ");
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(ControlsTest, SliderFollowsTheFingerInWholeStepsWithinItsRange) {
    auto* slider = Templates::FromText(R"(
        <Slider size="400 48" max="4" wholeNumbers="true"><Node name="handle"/></Slider>)")
                       ->Get<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });

    // The slider spans -200 to 200 for values 0 to 4, so 10 gives 2.1 and rounds to 2, while 280
    // lies past the end and is held at 4.
    Drag({10, 0}, {280, 0});
    EXPECT_EQ(heard, (std::vector<float>{2, 3, 4}));
    EXPECT_EQ(slider->node->Find("handle")->WorldPosition().x, 200);

    // The value is held to 0, the low end. A tap at the centre would give 2 if the slider still
    // answered.
    slider->SetValueWithoutNotify(-3);
    slider->SetInteractable(false);
    Tap(Vec2(0));
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(heard.size(), 3u);
}

// With the platform open, for the clipboard.
class TextFieldTest : public PlatformTest {
protected:
    // Steps after posting, so that the field has taken in the text when this returns.
    void Type(std::string text, bool composing = false) {
        Input::Post(Input::TextEvent{std::move(text), composing});
        Step();
    }

    TextField* field = Templates::FromText(R"(
        <TextField size="200 50" characterLimit="5">
          <Label name="text"/><Node name="caret" size="2 30"/><Node name="placeholder"/>
        </TextField>)")
                           ->Get<TextField>();
};

TEST_F(TextFieldTest, EditsWholeCharactersAndCountsUtf16Units) {
    Type("ignored");
    Tap(field->node);
    // The line break is dropped; a, the Korean letter and one emoji make 1 + 1 + 2 = 4 units, and
    // a second emoji would make 6, past the limit of 5.
    Type("a\n한😀😀");
    EXPECT_EQ(field->Text(), "a한😀");
    EXPECT_FALSE(field->node->Find("placeholder")->ActiveSelf());

    Press(Key::Left);
    Press(Key::Backspace);
    // The field now holds a and the emoji, 3 units, so b and c fit and d does not.
    Type("bcd");
    Press(Key::Delete);
    EXPECT_EQ(field->Text(), "abc");

    std::string submitted;
    field->onSubmit.Add(field, [&](const std::string& text) { submitted = text; });
    Press(Key::Enter);
    EXPECT_EQ(submitted, "abc");
    EXPECT_FALSE(Input::TextInputArea());
}

TEST_F(TextFieldTest, TheUsualKeysSelectCopyCutPasteAndMoveByWords) {
    // Each row starts from its text, the caret at its end and the clipboard empty, then presses its keys and types its
    // texts in turn.
    using Stroke = std::variant<Key, std::string>;
    struct Case {
        std::string start;
        std::vector<Stroke> strokes;
        std::string text;
        std::string clipboard;
    };
    // In the row with Left, the selection collapses to its start, WordDelete takes yarn from there
    // and the cut picks up what is left, with its leading space.
    const Case cases[] = {
        {"knit, purl", {Key::WordLeft, Key::WordBackspace}, "purl", ""},
        {"purl", {Key::Home, "yarn ", Key::WordRight, "!"}, "yarn purl!", ""},
        // Without a selection copy and cut take the whole text, as the field did before it had one.
        {"yarn purl!", {Key::Copy}, "yarn purl!", "yarn purl!"},
        {"yarn", {Key::Cut}, "", "yarn"},
        {"yarn purl!", {Key::SelectAll, Key::Copy, "wool"}, "wool", "yarn purl!"},
        {"yarn purl!",
         {Key::SelectAll, Key::Copy, Key::Paste, Key::Home, Key::Paste},
         "yarn purl!yarn purl!",
         "yarn purl!"},
        {"yarn purl!", {Key::SelectAll, Key::Left, Key::WordDelete, Key::SelectAll, Key::Cut}, "", " purl!"},
        {"purl", {Key::SelectAll, Key::Cut, Key::Paste, Key::Backspace}, "pur", "purl"},
        {"purl", {Key::SelectAll, Key::Delete}, "", ""},
        {"purl", {Key::SelectAll, Key::Backspace}, "", ""},
    };

    // Lifts the limit: the row that pastes twice reaches 20 units.
    field->characterLimit = 0;
    Desktop& desktop = Device::GetDesktop();
    Tap(field->node);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.start + " then " + std::to_string(row.strokes.size()) + " strokes");
        field->SetText(row.start);
        desktop.SetClipboard("");
        for (const Stroke& stroke : row.strokes) {
            if (const Key* key = std::get_if<Key>(&stroke)) {
                Press(*key);
            } else {
                Type(std::get<std::string>(stroke));
            }
        }
        EXPECT_EQ(field->Text(), row.text);
        EXPECT_EQ(desktop.Clipboard(), row.clipboard);
    }
}

TEST_F(TextFieldTest, WhatReplacesASelectionIsOneChangeAndNothingToPasteKeepsIt) {
    std::vector<std::string> heard;
    field->onValueChanged.Add(field, [&](const std::string& text) { heard.push_back(text); });
    Desktop& desktop = Device::GetDesktop();
    Tap(field->node);
    field->SetTextWithoutNotify("Moss");

    // Nothing copied: select all and paste leaves the nickname, still selected.
    desktop.SetClipboard("");
    Press(Key::SelectAll);
    Press(Key::Paste);
    EXPECT_EQ(field->Text(), "Moss");
    EXPECT_TRUE(heard.empty());
    // Tells whether the selection lasted: without it, Backspace would leave Mos.
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "");

    field->SetTextWithoutNotify("Moss");
    heard.clear();
    desktop.SetClipboard("Fern");
    Press(Key::SelectAll);
    Press(Key::Paste);
    Press(Key::SelectAll);
    Type("Ivy");
    EXPECT_EQ(heard, (std::vector<std::string>{"Fern", "Ivy"}));
}

TEST_F(TextFieldTest, ACompositionShowsAtOnceAndCountsWhenThePlayerPressesElsewhere) {
    Tap(field->node);
    Type("ㅎ", true);
    // The newer composition replaces the earlier one instead of following it, and stays out of
    // Text() until it is settled.
    Type("한", true);
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(field->node->GetInChildren<Label>()->Text(), "한");

    Tap(Vec2(0, 300));
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(field->Text(), "한");
}

TEST_F(TextFieldTest, ALongTextSlidesToKeepTheCaretInView) {
    field->characterLimit = 0;
    Tap(field->node);
    Type(std::string(40, 'W'));
    const Node* caret = field->node->Find("caret");
    // The field reaches from -100 to 100, so the caret sits at its right edge after typing and at
    // its left after Home.
    EXPECT_NEAR(caret->WorldRect().max.x, 100, 1);
    Press(Key::Home);
    EXPECT_NEAR(caret->WorldRect().min.x, -100, 1);
}

}  // namespace
