// Every text is shaped at one reference size, without hinting, and scaled from there. So a layout is the same in any
// window, and one set of fonts serves all sizes.
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include "engine/core/Strings.h"
#include "engine/graphics/CairoCanvas.h"
#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

namespace {

constexpr float kReferenceSize = 64;
// In font sizes, and the same for every face, so that a translation takes no more height than its original.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.975f;
constexpr float kSpareHeight = 0.25f;  // of a text's height, which may stick out of its box
constexpr float kShrinkStep = 0.94f;
constexpr float kOneLineShrink = 0.8f;  // the smallest size at which a text that would wrap keeps to one line
constexpr float kFitTolerance = 1.002f;
constexpr float kWidestLine = 1e6f;
constexpr int kLargestRaster = 4096;
constexpr int kLongestKeptWord = 8;
constexpr int kLongestKeptPhrase = 12;
constexpr size_t kCacheSize = 1024;

struct SpecHash {
    size_t operator()(const TextSpec& spec) const {
        return std::hash<std::string>()(spec.text) ^ std::hash<float>()(spec.size + spec.box.x);
    }
};

std::unordered_map<TextSpec, std::shared_ptr<const TextLayout>, SpecHash> cache;
std::string language = "en";

// Owns what Pango or Cairo made, and frees it with `Free`.
template <class T, auto Free>
struct Freer {
    void operator()(T* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

float FromPango(int value) {
    return static_cast<float>(value) / PANGO_SCALE;
}

// A colour's channel, which may leave 0..1, in Pango's 16 bits.
guint16 ToPango16(float channel) {
    return static_cast<guint16>(std::clamp(channel, 0.f, 1.f) * G_MAXUINT16);
}

int ToPango(float value) {
    return RoundToInt(std::min(value, kWidestLine) * PANGO_SCALE);
}

PangoContext* CreateContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

PangoLayout* CreateLayout() {
    static PangoContext* const context = CreateContext();
    const std::string face = language == "zh" ? "TC" : language == "ja" ? "JP" : "KR";
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), ("Quicksand,Noto Sans CJK " + face).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), ToPango(kReferenceSize));
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_auto_dir(layout, FALSE);
    return layout;
}

void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_change(list, attribute);
}

// Pango would break Korean after any syllable, but it is read in words.
void KeepKoreanWords(PangoAttrList* list, const std::string& text) {
    for (const std::string_view word : Words(text)) {
        const std::u32string letters = Unicode::Decode(word);
        const bool korean = std::ranges::any_of(letters, [](char32_t c) { return c >= U'가' && c <= U'힣'; });
        if (!korean || letters.size() > kLongestKeptWord) continue;
        const size_t begin = word.data() - text.data();
        Insert(list, pango_attr_allow_breaks_new(FALSE), begin, begin + word.size());
    }
}

bool IsKanaOrHan(char32_t c) {
    return (c >= U'\u3040' && c <= U'\u30FF') || (c >= U'\u3400' && c <= U'\u9FFF') ||
           (c >= U'\uF900' && c <= U'\uFAFF');
}

// ICU's line breaker in its phrase mode, which reads Japanese in phrases and Chinese in words; none if it is missing.
icu::BreakIterator* PhraseBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return breaker.get();
}

bool IsHiragana(char32_t c) {
    return c >= U'\u3041' && c <= U'\u309F';
}

bool IsHan(char32_t c) {
    return IsKanaOrHan(c) && c > U'\u30FF';
}

// ICU's phrases end inside an inflection now and then ("くだ|さい", "ありま|すか", "使|おう"): a phrase that begins
// with hiragana belongs to the one before, unless that one ends in a particle or the te-form, or the two would be
// longer than a phrase that is kept whole. In Japanese it also parts a compound of kanji between its words ("再|挑戦",
// "安|心", "時間|制限"), which Chinese, read in words of one character as often as not, keeps apart.
bool ContinuesPhrase(const std::u32string& before, const std::u32string& phrase) {
    static constexpr std::u32string_view kPhraseEnds = U"をはがにでともへのてねよか";
    if (before.empty() || phrase.empty()) return false;
    if (before.size() + phrase.size() > size_t{kLongestKeptPhrase}) return false;
    if (language == "ja" && std::ranges::all_of(before, IsHan) && IsHan(phrase.front())) return true;
    if (!IsHiragana(phrase.front())) return false;
    const char32_t last = before.back();
    return IsKanaOrHan(last) && kPhraseEnds.find(last) == kPhraseEnds.npos;
}

bool IsKatakana(char32_t c) {
    return c >= U'\u30A0' && c <= U'\u30FF';
}

// The phrases that ICU finds in Japanese, or the words in Chinese; none in a text without either, or without ICU's
// line breaker.
std::vector<TextLayout::Phrase> FindPhrases(const std::string& text) {
    icu::BreakIterator* breaker = PhraseBreaker();
    if (!breaker || std::ranges::none_of(Unicode::Decode(text), IsKanaOrHan)) return {};
    UErrorCode status = U_ZERO_ERROR;
    const Owned<UText, utext_close> owned(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    UText* utf8 = owned.get();
    breaker->setText(utf8, status);
    std::vector<TextLayout::Phrase> phrases;
    std::u32string last;
    if (U_SUCCESS(status)) {
        for (int32_t begin = breaker->first(), end = breaker->next(); end != icu::BreakIterator::DONE;
             begin = std::exchange(end, breaker->next())) {
            std::u32string letters = Unicode::Decode(std::string_view(text).substr(begin, end - begin));
            if (!phrases.empty() && ContinuesPhrase(last, letters)) {
                phrases.back().end = end;
                last += letters;
            } else {
                phrases.push_back({begin, end});
                last = std::move(letters);
            }
        }
    }
    breaker->setText(icu::UnicodeString());
    return phrases;
}

// Too short or too long a phrase, or one of other letters, breaks as Pango lets it.
bool IsKeptWhole(std::u32string_view letters) {
    return letters.size() >= 2 && letters.size() <= kLongestKeptPhrase && std::ranges::any_of(letters, IsKanaOrHan);
}

// Inserted as they are: a change would join neighbouring runs into one.
void KeepWhole(PangoAttrList* list, size_t begin, size_t end) {
    PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
}

// Pango would break Japanese between any two kana, and Chinese between any two characters, in the middle of a word:
// a line breaks between the phrases instead, and within a loosened Japanese phrase between its words, which are its
// runs of kanji and of katakana. A Chinese word, loosened, breaks anywhere.
void KeepPhrases(PangoAttrList* list, const std::string& text, std::span<const TextLayout::Phrase> phrases) {
    for (const auto& [begin, end, hold] : phrases) {
        const std::u32string letters = Unicode::Decode(std::string_view(text).substr(begin, end - begin));
        if (hold == TextLayout::Phrase::kWhole) {
            if (IsKeptWhole(letters)) KeepWhole(list, begin, end);
            continue;
        }
        if (hold != TextLayout::Phrase::kWords || language != "ja") continue;
        const auto kind = [](char32_t c) { return IsHan(c) ? 1 : IsKatakana(c) ? 2 : 0; };
        size_t byte = begin;
        for (size_t i = 0; i < letters.size();) {
            size_t next = i + 1;
            size_t bytes = Unicode::Encode(letters[i]).size();
            while (kind(letters[i]) != 0 && next < letters.size() && kind(letters[next]) == kind(letters[i])) {
                bytes += Unicode::Encode(letters[next]).size();
                ++next;
            }
            if (next - i >= 2) KeepWhole(list, byte, byte + bytes);
            byte += bytes;
            i = next;
        }
    }
}

bool IsPunctuation(char32_t c) {
    return u_ispunct(static_cast<UChar32>(c));
}

// A paragraph of Japanese or Chinese does not end in a line of one letter: its last two go together.
void KeepEnds(PangoAttrList* list, const std::string& text) {
    for (size_t end = 0; end < text.size(); ++end) {
        end = std::min(text.find('\n', end), text.size());
        size_t begin = end;
        int letters = 0;
        while (begin > 0 && letters < 2) {
            size_t before = begin - 1;
            while (before > 0 && (static_cast<unsigned char>(text[before]) & 0xC0) == 0x80) --before;
            const char32_t letter = Unicode::Decode(std::string_view(text).substr(before, begin - before)).front();
            if (letter == U'\n' || (!IsPunctuation(letter) && !IsKanaOrHan(letter))) break;
            if (!IsPunctuation(letter)) ++letters;
            begin = before;
        }
        if (letters == 2) KeepWhole(list, begin, end);
    }
}

Markup Parsed(const TextSpec& spec) {
    const std::string text = Unicode::IsValid(spec.text) ? spec.text : Unicode::Encode(Unicode::Decode(spec.text));
    return spec.markup ? Markup::Parse(text) : Markup{text};
}

// Without `phrases`, a line breaks wherever Pango lets it, inside words and phrases too.
void SetText(PangoLayout* layout, const TextSpec& spec, const std::vector<TextLayout::Phrase>* phrases) {
    const Markup markup = Parsed(spec);
    const Owned<PangoAttrList, pango_attr_list_unref> owned(pango_attr_list_new());
    PangoAttrList* list = owned.get();
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
    if (phrases) {
        KeepKoreanWords(list, markup.plain);
        KeepPhrases(list, markup.plain, *phrases);
        if (!phrases->empty()) KeepEnds(list, markup.plain);
    }
    for (const auto& [begin, end, color, size] : markup.spans) {
        if (size) Insert(list, pango_attr_size_new_absolute(ToPango(kReferenceSize * *size / spec.size)), begin, end);
        if (!color) continue;
        Insert(list, pango_attr_foreground_new(ToPango16(color->r), ToPango16(color->g), ToPango16(color->b)), begin,
               end);
        Insert(list, pango_attr_foreground_alpha_new(std::max<guint16>(ToPango16(color->a), 1)), begin, end);
    }
    pango_layout_set_text(layout, markup.plain.c_str(), -1);
    pango_layout_set_attributes(layout, list);
}

float LargestSizeIn(const PangoLayoutLine* line) {
    float largest = 0;
    const Owned<PangoAttrIterator, pango_attr_iterator_destroy> owned(
        pango_attr_list_get_iterator(pango_layout_get_attributes(line->layout)));
    PangoAttrIterator* range = owned.get();
    do {
        int begin = 0;
        int end = 0;
        pango_attr_iterator_range(range, &begin, &end);
        if (end <= line->start_index || begin >= line->start_index + std::max(line->length, 1)) continue;
        const auto* size = reinterpret_cast<PangoAttrSize*>(pango_attr_iterator_get(range, PANGO_ATTR_ABSOLUTE_SIZE));
        largest = std::max(largest, size ? FromPango(size->size) : kReferenceSize);
    } while (pango_attr_iterator_next(range));
    return largest;
}

bool IsEmoji(const PangoItem& item) {
    return hb_ot_color_has_png(hb_font_get_face(pango_font_get_hb_font(item.analysis.font)));
}

Color32 ColorOf(const PangoItem& item, Color32 color) {
    for (const GSList* entry = item.analysis.extra_attrs; entry; entry = entry->next) {
        auto* attribute = static_cast<PangoAttribute*>(entry->data);
        if (const PangoAttrColor* marked = pango_attribute_as_color(attribute)) {
            color.r = marked->color.red >> 8;
            color.g = marked->color.green >> 8;
            color.b = marked->color.blue >> 8;
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            color.a = pango_attribute_as_int(attribute)->value >> 8;
        }
    }
    return color;
}

// Letters are filled as paths: Cairo would move its own glyphs to whole pixels, off their outlines.
void FillRun(const CairoCanvas& canvas, PangoFont* font, PangoGlyphString* glyphs, Color32 color, bool emoji) {
    canvas.SetColor(color);
    if (emoji) {
        pango_cairo_show_glyph_string(canvas.Context(), font, glyphs);
    } else {
        pango_cairo_glyph_string_path(canvas.Context(), font, glyphs);
        cairo_fill(canvas.Context());
    }
}

// Pango makes a font's Cairo face when it first draws with it, and the box of a missing letter from the font map:
// the first is made here, on the main thread, and a run with the second is drawn on the main thread alone.
bool CanBeDrawnElsewhere(const PangoGlyphItem& run) {
    pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run.item->analysis.font));
    const std::span glyphs(run.glyphs->glyphs, run.glyphs->num_glyphs);
    return std::ranges::none_of(glyphs,
                                [](const PangoGlyphInfo& glyph) { return glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG; });
}

uint64_t rasterCount = 0;

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Get(const TextSpec& spec) {
    if (const auto known = cache.find(spec); known != cache.end()) return known->second;
    if (cache.size() >= kCacheSize) ClearCache();
    return cache[spec] = std::make_shared<const TextLayout>(spec);
}

void TextLayout::SetLanguage(const std::string& code) {
    if (std::exchange(language, code) != code) ClearCache();
}

void TextLayout::ClearCache() {
    cache.clear();
}

TextLayout::TextLayout(const TextSpec& spec)
    : layout(CreateLayout(), g_object_unref), unit(spec.size / kReferenceSize) {
    if (spec.size <= 0) return;
    plain = Parsed(spec).plain;
    phrases = FindPhrases(plain);
    SetText(layout.get(), spec, &phrases);
    BreakLines(spec, 0);
    if (!Fits(spec.box)) FitInto(spec);
    if (spec.balance) Balance(spec);
}

float TextLayout::FontSize() const {
    return unit * kReferenceSize;
}

void TextLayout::FitInto(const TextSpec& spec) {
    const float smallest = std::clamp(spec.minSize, spec.size / 10, spec.size) / kReferenceSize;
    const bool wraps = spec.wrap && spec.box.x > 0;
    // A text that would wrap but fits on one line at a slightly smaller size takes that size first, unless it is to
    // keep the size of the texts beside it.
    const float natural = unit;
    for (const float oneLine = std::max(smallest, natural * kOneLineShrink);
         wraps && spec.oneLineFirst && unit * kShrinkStep >= oneLine;) {
        unit *= kShrinkStep;
        if (Fits(spec.box)) return;
    }
    for (unit = natural;; unit = std::max(unit * kShrinkStep, smallest)) {
        if (wraps) BreakLines(spec, spec.box.x / unit);
        if (Fits(spec.box)) return;
        if (unit == smallest) break;
    }
    if (wraps) {
        keepWords = false;
        SetText(layout.get(), spec, nullptr);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        BreakLines(spec, spec.box.x / unit);
    }
    overflows = !Fits(spec.box);
}

// A text that its box made wrap takes the narrowest width that keeps its number of lines, where no line ends far
// shorter than the others: a sentence of two lines does not end in one word under a full line. Its paragraphs stay,
// and it parts no phrase of Japanese and no word of Chinese that a short text keeps whole; where no narrower width
// keeps them so, it fills its lines as before.
void TextLayout::Balance(const TextSpec& spec) {
    const int paragraphs = 1 + static_cast<int>(std::ranges::count(plain, '\n'));
    const int count = LineCount();
    if (!spec.wrap || spec.box.x <= 0 || overflows || !keepWords || count <= paragraphs) return;
    // The even width lies between the widest line spread over all of them and the width that they were broken at.
    constexpr int kHalvings = 7;
    float wide = spec.box.x / unit;
    float narrow = extent.x / static_cast<float>(count);
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (wide + narrow) / 2;
        BreakLines(spec, middle);
        (LineCount() <= count && PartedPhrases() == 0 ? wide : narrow) = middle;
    }
    BreakLines(spec, wide);
}

int TextLayout::PartedPhrases() const {
    int parted = 0;
    for (int i = 1; i < LineCount(); ++i) {
        const int start = pango_layout_get_line_readonly(layout.get(), i)->start_index;
        parted += static_cast<int>(std::ranges::any_of(phrases, [&](const Phrase& phrase) {
            return phrase.begin < start && start < phrase.end &&
                   IsKeptWhole(
                       Unicode::Decode(std::string_view(plain).substr(phrase.begin, phrase.end - phrase.begin)));
        }));
    }
    return parted;
}

// Japanese and Chinese are set filling their lines. A paragraph keeps its phrases and words whole at a line's end only
// while that leaves the line no more than a little short; a text of one or two lines, such as a title or a button's,
// and a balanced one, which evens its lines out instead, keep them whole however short a line.
void TextLayout::BreakLines(const TextSpec& spec, float width) {
    const bool loosened =
        std::ranges::any_of(phrases, [](const Phrase& phrase) { return phrase.hold != Phrase::kWhole; });
    for (Phrase& phrase : phrases) phrase.hold = Phrase::kWhole;
    if (loosened && keepWords) SetText(layout.get(), spec, &phrases);
    SetLines(spec, width);
    constexpr int kLeastParagraph = 3;
    if (!keepWords || width <= 0 || LineCount() < kLeastParagraph || spec.balance) return;
    while (Loosen(width)) {
        SetText(layout.get(), spec, &phrases);
        SetLines(spec, width);
    }
}

// Loosens the phrase that begins the line after the first that ends too short, unless a new paragraph or a word
// that is not Japanese or Chinese begins there. False when there is none.
bool TextLayout::Loosen(float width) {
    // How far short of the width a line may end, in letters of its size, to keep the phrase or the word after it.
    constexpr std::array<float, 2> kShortest{2, 4};
    for (int i = 0; i + 1 < LineCount(); ++i) {
        const int start = pango_layout_get_line_readonly(layout.get(), i + 1)->start_index;
        if (start > 0 && plain[start - 1] == '\n') continue;
        const float em = lines[i].height / kLineHeight;
        const auto phrase = std::ranges::find_if(phrases, [&](const Phrase& held) {
            return held.begin <= start && start < held.end && held.hold != Phrase::kLoose;
        });
        if (phrase == phrases.end() || width - lines[i].width <= kShortest.at(phrase->hold) * em) continue;
        phrase->hold = static_cast<Phrase::Hold>(phrase->hold + 1);
        return true;
    }
    return false;
}

void TextLayout::SetLines(const TextSpec& spec, float width) {
    pango_layout_set_width(layout.get(), width > 0 ? ToPango(width * kFitTolerance) : -1);
    lines.clear();
    extent = Vec2(0);
    float top = 0;
    for (const GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        const float size = LargestSizeIn(line);
        lines.push_back({0, top, FromPango(logical.width), size * kLineHeight, top + size * kBaseline});
        extent = {std::max(extent.x, lines.back().width), top + size * kLineHeight};
        top += size * kLineHeight * spec.lineSpacing;
    }
    for (Line& line : lines) line.left = (extent.x - line.width) * AlignFraction(spec.align);
}

bool TextLayout::Fits(Vec2 box) const {
    const Vec2 needed = (extent - Vec2(0, kSpareHeight * kReferenceSize)) * unit / kFitTolerance;
    return (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

Rect TextLayout::CaretAt(int byte) const {
    if (lines.empty()) return {};
    const int length = static_cast<int>(std::string_view(pango_layout_get_text(layout.get())).size());
    int index = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout.get(), std::clamp(byte, 0, length), FALSE, &index, &x);
    const Line& line = lines[std::clamp(index, 0, LineCount() - 1)];
    const float left = line.left + FromPango(x);
    return {Vec2(left, -line.top - line.height) * unit, Vec2(left, -line.top) * unit};
}

Rect TextLayout::Ink() const {
    const Rect bounds = InkBounds();
    return {Vec2(bounds.min.x, -bounds.max.y) * unit, Vec2(bounds.max.x, -bounds.min.y) * unit};
}

int TextLayout::ByteAt(Vec2 point) const {
    if (lines.empty()) return 0;
    int index = 0;
    while (index + 1 < LineCount() && -point.y / unit >= lines[index + 1].top) ++index;
    int byte = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(layout.get(), index),
                                 ToPango(point.x / unit - lines[index].left), &byte, &charactersAfter);
    const char* text = pango_layout_get_text(layout.get());
    return static_cast<int>(g_utf8_offset_to_pointer(text + byte, charactersAfter) - text);
}

Rect TextLayout::InkBounds() const {
    std::optional<Rect> bounds;
    for (int i = 0; i < LineCount(); ++i) {
        PangoRectangle ink;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), i), &ink, nullptr);
        const Vec2 corner(lines[i].left + FromPango(ink.x), lines[i].baseline + FromPango(ink.y));
        const Rect rect{corner, corner + Vec2(FromPango(ink.width), FromPango(ink.height))};
        bounds = bounds.value_or(rect).Union(rect);
    }
    return bounds.value_or(Rect());
}

void TextLayout::OpenFonts(const std::string& sample) {
    const TextLayout layout(TextSpec{.text = sample});
    layout.Rasterize(1, TextInk{.color = Color32::From(Color::White()), .outline = 1});
}

uint64_t TextLayout::RasterCount() {
    return rasterCount;
}

TextLayout::Sketch TextLayout::Sketched(float pixelsPerUnit, const TextInk& ink) const {
    Sketch sketch;
    sketch.scale = pixelsPerUnit * unit;
    const Rect bounds = InkBounds();
    if (bounds.Empty() || sketch.scale <= 0) return sketch;
    ++rasterCount;
    const float margin = ink.outline * pixelsPerUnit + 2;
    sketch.origin = glm::floor(bounds.min * sketch.scale - margin);
    sketch.size = Vec2i(glm::min(glm::ceil(bounds.max * sketch.scale + margin) - sketch.origin, Vec2(kLargestRaster)));
    sketch.corner = Vec2i(sketch.origin.x, -sketch.origin.y - sketch.size.y);
    sketch.lineWidth = ink.outline > 0 ? 2 * ink.outline / unit : 0;
    sketch.outlineColor = ink.outlineColor;
    for (int i = 0; i < LineCount(); ++i) {
        float x = lines[i].left;
        const float baseline = std::round(lines[i].baseline * sketch.scale) / sketch.scale;
        for (const GSList* entry = pango_layout_get_line_readonly(layout.get(), i)->runs; entry; entry = entry->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(entry->data);
            if (run.item->analysis.font) {
                sketch.runs.push_back({run.item->analysis.font, run.glyphs, Vec2(x, baseline),
                                       ColorOf(*run.item, ink.color), IsEmoji(*run.item)});
                sketch.anywhere = sketch.anywhere && CanBeDrawnElsewhere(run);
            }
            x += FromPango(pango_glyph_string_get_width(run.glyphs));
        }
    }
    return sketch;
}

Bitmap TextLayout::Sketch::Draw() const {
    const CairoCanvas canvas(size);
    cairo_t* cairo = canvas.Context();
    cairo_translate(cairo, -origin.x, -origin.y);
    cairo_scale(cairo, scale, scale);
    if (lineWidth > 0) {
        for (const Run& run : runs) {
            if (run.emoji) continue;
            cairo_move_to(cairo, run.pen.x, run.pen.y);
            pango_cairo_glyph_string_path(cairo, run.font, run.glyphs);
        }
        canvas.SetColor(outlineColor);
        cairo_set_line_width(cairo, lineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    for (const Run& run : runs) {
        cairo_move_to(cairo, run.pen.x, run.pen.y);
        FillRun(canvas, run.font, run.glyphs, run.color, run.emoji);
    }
    return canvas.ToBitmap();
}

TextLayout::Raster TextLayout::Rasterize(float pixelsPerUnit, const TextInk& ink) const {
    const Sketch sketch = Sketched(pixelsPerUnit, ink);
    if (sketch.Empty()) return {};
    return {sketch.Draw(), sketch.Corner()};
}
