// Shows a text in its node's rectangle, wrapped and shrunk to fit. A width or height of 0 sets no limit.
//
// Attributes: text or key, fontSize, minFontSize, color, material, align (left, center, right), valign (top, middle,
// bottom), outline (its width), outlineColor, lineSpacing, wrap, shrink, oneLineFirst (false: a text that would wrap
// wraps at its size, where the one slightly smaller line would set it apart from its neighbours), balance (true: a text
// that wraps, as in a bubble, keeps its lines about as long as each other), markup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/widgets/Graphic.h"

class Label : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };
    using Translator = std::function<std::string(const std::string& key)>;

    Label();

    // Without a translator a key shows as itself.
    static void SetTranslator(Translator translator);
    // "ko", "en", "zh", "ja" or "vi". Every label is laid out again, and those with a key look it up again; numbers
    // formatted from now on take the language's separators.
    static void SetLanguage(const std::string& code);

    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;
    Color outlineColor = Color::Black();

    const std::string& Text() const { return spec.text; }
    void SetText(std::string text);  // forgets the key
    const std::string& Key() const { return key; }
    void SetKey(std::string textKey);

    float FontSize() const { return spec.size; }
    float ShownFontSize() { return Layout().FontSize(); }  // after shrinking to fit its box
    void SetFontSize(float size);
    TextAlign Align() const { return spec.align; }
    void SetAlign(TextAlign align);
    void SetWrap(bool wrap);
    void SetShrink(bool shrinkToFit);
    void SetMarkup(bool markup);  // switch it off for what players have written

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    // What its text takes at its size in a box no wider than `widest`: one line where it fits, or else its lines
    // wrapped there, in a box about as wide as the widest, so that a box fitted to it has even margins.
    Vec2 SnugSize(float widest);
    bool Overflows();  // even at its smallest size
    Rect InkRect();    // what its letters cover, in the node's local space; empty without a text

    // For text fields, in the node's local space: the caret before a byte of the text, and the byte nearest a point.
    Rect CaretAt(int byte);
    int ByteAt(Vec2 point);

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;

private:
    template <class T>
    void Change(T& field, T value);
    void Invalidate();
    const TextLayout& Layout();
    Vec2 NaturalSize(float width) const;
    Vec2 TopLeft();

    TextSpec spec;
    std::string key;
    float minFontSize = 0;  // 0: a fixed share of the size
    bool shrink = true;
    std::shared_ptr<const TextLayout> layout;
    TextPainter textPainter;
};
