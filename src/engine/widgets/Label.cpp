/*
 * Keeps a text's specification together with a layout made from it, and draws that layout aligned
 * in the node's rectangle. Setters go through Change, which drops the layout; Layout makes it anew
 * when next asked, or when the node's size has changed. Measuring works on a copy of the
 * specification, so it leaves the shown layout alone. TopLeft ties the layout's coordinates to the
 * node's, for painting, carets and hits alike.
 */
#include "engine/widgets/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float kDefaultShrinkLimit = 0.6f;
constexpr Color kDefaultColor = Color::Rgb(0x5A3D31);

Label::Translator translate;

}  // namespace

Label::Label() {
    color = kDefaultColor;
}

void Label::SetTranslator(Translator translator) {
    translate = std::move(translator);
}

void Label::SetLanguage(const std::string& code) {
    TextLayout::SetLanguage(code);
    SetNumberLanguage(code);
    Templates::ForgetPrebuilt();  // their labels hold the texts of the language before
    // Runs after the language is switched, so that new layouts are made in it. Invalidate is
    // needed even after SetKey, which does nothing to the layout when the translation equals the
    // old text.
    for (Label* label : Scenes::Root().GetAllInChildren<Label>()) {
        if (!label->key.empty()) label->SetKey(label->key);
        label->Invalidate();
    }
}

void Label::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("text", spec.text);
    attributes.Read("fontSize", spec.size);
    attributes.Read("minFontSize", minFontSize);
    attributes.Read("lineSpacing", spec.lineSpacing);
    attributes.Read("wrap", spec.wrap);
    attributes.Read("shrink", shrink);
    attributes.Read("oneLineFirst", spec.oneLineFirst);
    attributes.Read("balance", spec.balance);
    attributes.Read("markup", spec.markup);
    attributes.Read("outline", outline);
    attributes.Read("outlineColor", outlineColor);
    attributes.Read("align", spec.align,
                    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    attributes.Read(
        "valign", verticalAlign,
        {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
    // Comes after "text", so that a key given as well wins.
    if (attributes.Read("key", key) && !key.empty()) SetKey(key);
}

// Setting the value it already has keeps the layout and causes no notice, so setters may be called
// in every frame.
template <class T>
void Label::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
}

void Label::Invalidate() {
    layout = nullptr;
    node->NotifyContentChanged();
}

void Label::SetText(std::string text) {
    // Otherwise the next change of language would replace this text with the key's.
    key.clear();
    Change(spec.text, std::move(text));
}

void Label::SetKey(std::string textKey) {
    // The parameter is a copy, so SetLanguage can pass the label's own key.
    key = std::move(textKey);
    Change(spec.text, translate && !key.empty() ? translate(key) : key);
}

void Label::SetFontSize(float size) {
    Change(spec.size, size);
}

void Label::SetAlign(TextAlign align) {
    Change(spec.align, align);
}

void Label::SetWrap(bool wrap) {
    Change(spec.wrap, wrap);
}

void Label::SetShrink(bool shrinkToFit) {
    Change(shrink, shrinkToFit);
}

void Label::SetMarkup(bool markup) {
    Change(spec.markup, markup);
}

const TextLayout& Label::Layout() {
    if (!layout || spec.box != node->Size()) {
        spec.box = node->Size();
        // Equal sizes rule out shrinking. With it on and no minimum given, a size of 30 may go
        // down to 18.
        spec.minSize = !shrink ? spec.size : minFontSize > 0 ? minFontSize : spec.size * kDefaultShrinkLimit;
        layout = TextLayout::Get(spec);
    }
    return *layout;
}

Vec2 Label::NaturalSize(float width) const {
    TextSpec natural = spec;
    natural.box = {width, 0};
    // Measures at full size: the text may wrap at the width, but not shrink.
    natural.minSize = natural.size;
    return TextLayout::Get(natural)->Size();
}

float Label::PreferredWidth() {
    return NaturalSize(0).x;
}

float Label::PreferredHeight(float width) {
    return NaturalSize(width).y;
}

Vec2 Label::SnugSize(float widest) {
    const float width = std::min(PreferredWidth(), widest);
    Vec2 wrapped = NaturalSize(width);
    // A balanced text is evened out anew in a box of its own width, on as many lines, and may come out narrower there:
    // its box is one in which it fills the width, give or take what a box lets a line stand out.
    constexpr int kMostNarrowings = 4;
    constexpr float kSnug = 0.5f;
    for (int i = 0; i < kMostNarrowings && spec.balance; ++i) {
        const Vec2 laid = NaturalSize(wrapped.x);
        // Another height means that the lines have changed, so the last box is kept.
        if (laid.y != wrapped.y) break;
        if (laid.x >= wrapped.x - kSnug) return wrapped;
        wrapped = laid;
    }
    if (NaturalSize(wrapped.x) == wrapped) return wrapped;
    // Where the width decides whether a phrase may break, as in Japanese, the lines break as they do at `width` only
    // down to some width between the two: the narrowest that a few halvings find.
    constexpr int kHalvings = 6;
    float wide = width;
    float narrow = wrapped.x;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (wide + narrow) / 2;
        (NaturalSize(middle) == wrapped ? wide : narrow) = middle;
    }
    return {wide, wrapped.y};
}

bool Label::Overflows() {
    return !spec.text.empty() && Layout().Overflows();
}

Rect Label::InkRect() {
    if (spec.text.empty()) return {};
    const Rect ink = Layout().Ink();
    return {ink.min + TopLeft(), ink.max + TopLeft()};
}

Vec2 Label::TopLeft() {
    const float down = verticalAlign == VerticalAlign::Top ? 0 : verticalAlign == VerticalAlign::Middle ? 0.5f : 1;
    // Local y points up, hence the minus: a text 40 high in a node of 100 leaves 60 spare, and in
    // the middle it starts 30 below the top edge.
    const Vec2 spare = node->Size() - Layout().Size();
    return node->LocalRect().At({0, 1}) + spare * Vec2(AlignFraction(spec.align), -down);
}

Rect Label::CaretAt(int byte) {
    const Rect caret = Layout().CaretAt(byte);
    return {caret.min + TopLeft(), caret.max + TopLeft()};
}

int Label::ByteAt(Vec2 point) {
    // The reverse of CaretAt's shift, from the node's space into the layout's.
    return Layout().ByteAt(point - TopLeft());
}

void Label::Paint(Painter& painter) {
    if (spec.text.empty()) return;
    // This also brings `layout` up to date through Layout, so it must come before `layout` is
    // handed on below.
    const Vec2 topLeft = TopLeft();
    // The text's colour goes in opaque, and its alpha is passed separately.
    const TextInk ink{Color32::From(color.WithAlpha(1)), Color32::From(outlineColor), outline};
    textPainter.Paint(painter, layout, topLeft, ink, color.a);
}
