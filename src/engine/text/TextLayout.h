// A text broken into lines and measured in the units of its size, whatever the pixels that will show it.
// Markup is <color=#rrggbb[aa]>...</color> and <size=N>...</size>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

struct _PangoLayout;
struct _PangoFont;
struct _PangoGlyphString;

enum class TextAlign { Left, Center, Right };

// How much of the spare width lies to the left.
constexpr float AlignFraction(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

struct TextSpec {
    std::string text;
    float size = 20;
    float minSize = 20;  // it shrinks this far to fit the box
    Vec2 box{0};         // 0 sets no limit on that axis
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool oneLineFirst = true;  // a text that would wrap tries one slightly smaller line first
    bool balance = false;      // a text that wraps keeps its fewest lines as even as they go, as in a bubble
    bool markup = true;

    bool operator==(const TextSpec&) const = default;
};

struct TextInk {
    Color32 color;
    Color32 outlineColor;
    float outline = 0;

    bool operator==(const TextInk&) const = default;
};

class TextLayout {
public:
    struct Raster {
        Bitmap bitmap;
        Vec2i corner;  // its lower left, in pixels from the top left of the text
    };

    // Equal texts share one layout.
    static std::shared_ptr<const TextLayout> Get(const TextSpec& spec);
    // "ko", "en", "zh", "ja" or "vi": chooses the face of the Chinese characters in later layouts.
    static void SetLanguage(const std::string& code);
    static void ClearCache();
    // Finds and opens the fonts of the sample's scripts, which the first text to show them would otherwise do in its
    // frame: a few milliseconds for each script and language.
    static void OpenFonts(const std::string& sample);

    // A phrase of Japanese, or a word of Chinese, held together at a line's end as tightly as the line allows: whole,
    // then between its words only, then wherever the rules of line breaking let a line break.
    struct Phrase {
        enum Hold { kWhole, kWords, kLoose };
        int begin = 0;  // bytes of the text without its markup
        int end = 0;
        Hold hold = kWhole;
    };

    explicit TextLayout(const TextSpec& spec);

    Vec2 Size() const { return extent * unit; }
    float FontSize() const;  // after shrinking
    int LineCount() const { return static_cast<int>(lines.size()); }
    bool Overflows() const { return overflows; }

    // Points are relative to the top left of the text, and bytes count the text without its markup.
    Rect CaretAt(int byte) const;
    Rect Ink() const;  // what its letters cover
    int ByteAt(Vec2 point) const;

    // What a raster is drawn from, taken from the layout on the main thread, so that any thread can draw it. It
    // points into the layout, which must outlive it.
    class Sketch {
    public:
        bool Empty() const { return size.x <= 0 || size.y <= 0; }
        Vec2i Size() const { return size; }
        Vec2i Corner() const { return corner; }
        bool DrawsAnywhere() const { return anywhere; }  // else it must be drawn on the main thread
        Bitmap Draw() const;

    private:
        friend class TextLayout;
        struct Run {
            _PangoFont* font = nullptr;
            _PangoGlyphString* glyphs = nullptr;
            Vec2 pen;  // in the layout's units
            Color32 color;
            bool emoji = false;
        };

        std::vector<Run> runs;
        Vec2 origin{0};  // the raster's top left, in pixels of the text
        Vec2i size{0};
        Vec2i corner{0};
        float scale = 0;
        float lineWidth = 0;  // of the outline, in the layout's units
        Color32 outlineColor;
        bool anywhere = true;
    };

    Sketch Sketched(float pixelsPerUnit, const TextInk& ink) const;
    Raster Rasterize(float pixelsPerUnit, const TextInk& ink) const;
    static uint64_t RasterCount();  // since the start, for statistics

private:
    // Measured at the reference size, downward from the top left.
    struct Line {
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        float baseline = 0;
    };

    void FitInto(const TextSpec& spec);
    void Balance(const TextSpec& spec);
    int PartedPhrases() const;  // lines that begin inside a phrase that a short text keeps whole
    void BreakLines(const TextSpec& spec, float width);
    void SetLines(const TextSpec& spec, float width);
    bool Loosen(float width);
    bool Fits(Vec2 box) const;
    Rect InkBounds() const;

    std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
    std::vector<Line> lines;
    std::vector<Phrase> phrases;
    bool keepWords = true;
    std::string plain;  // the text without its markup
    Vec2 extent{0};
    float unit = 1;  // of the text's own units per unit of the reference size
    bool overflows = false;
};
