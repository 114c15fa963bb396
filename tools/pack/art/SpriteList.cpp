/*
 * Draws a list line by line: a line is split into words and then changes the shared options,
 * includes another list or draws a sprite from its layers. What a "set" line changes holds for the
 * lines after it. An included list works on its own copy of the options, so its settings end with
 * it.
 */
#include "tools/pack/art/SpriteList.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace pack {
namespace {

using WordSpan = std::span<const std::string>;

// Spaces part the words, except between double quotes.
std::vector<std::string> SplitLine(std::string_view line) {
    // The last word is the one being filled. There is thus at least one, and a blank line gives a
    // single empty word, so DrawSpriteList can look at words[0] without a check.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : Trim(line)) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (letter != ' ' || quoted) {
            // Quotes are dropped and may open inside a word: d="a b" becomes the one word d=a b.
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

Options WithOptions(Options options, WordSpan words) {
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) throw std::runtime_error("\"" + word + "\" is not of the form name=value");
        // Only the first "=" parts name and value, so a value may contain more of them. A later
        // word replaces an earlier value of the same name.
        options[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return options;
}

Picture DrawForm(Artist& artist, const std::string& form, const std::string& subject, const Options& options) {
    if (form == "svg") return artist.DrawSvgFile(subject, options);
    if (form == "emoji") return artist.DrawEmoji(subject, options);
    if (form == "knit") return artist.DrawKnitted(subject, options);
    throw std::runtime_error("\"" + form + "\" is none of svg, emoji and knit");
}

// Layers are joined by "+". The first gives the sprite its size and shape, and the others lie over its middle.
Picture DrawLayers(Artist& artist, WordSpan words, Options shared) {
    Picture sprite;
    do {
        const size_t count = std::ranges::find(words, "+") - words.begin();
        if (count < 2) throw std::runtime_error("a layer needs a form and a subject");
        const Options options = WithOptions(shared, words.subspan(2, count - 2));
        Picture layer = DrawForm(artist, words[0], words[1], options);
        // The last layer has no "+" after it to skip; the minimum keeps the span within its end.
        words = words.subspan(std::min(count + 1, words.size()));

        if (sprite.bitmap.Empty()) {
            sprite = std::move(layer);
            // Later layers start from the first one's scale, unless their own words name another.
            shared["scale"] = std::to_string(sprite.shape.pixelsPerUnit);
            continue;
        }
        // For example, x=3 with zoom=2 at 2 pixels per unit shifts a layer 12 pixels from the
        // middle.
        const Vec2 shift = Vec2(options.Number("x", 0), options.Number("y", 0)) * options.Number("zoom", 1);
        const Vec2i corner =
            (sprite.bitmap.Size() - layer.bitmap.Size()) / 2 + Vec2i(glm::round(shift * sprite.shape.pixelsPerUnit));
        sprite.bitmap.Blend(layer.bitmap, corner.x, corner.y);
    } while (!words.empty());
    return sprite;
}

void RunLine(Artist& artist, WordSpan words, Options& shared, std::vector<Picture>& pictures) {
    if (words[0] == "set") {
        shared = WithOptions(shared, words.subspan(1));
    } else if (words[0] == "include" && words.size() > 1) {
        std::ranges::move(DrawSpriteList(artist, words[1], WithOptions(shared, words.subspan(2))),
                          std::back_inserter(pictures));
    } else {
        pictures.push_back(DrawLayers(artist, words.subspan(1), shared));
        pictures.back().name = shared["prefix"] + words[0];
    }
}

}  // namespace

std::vector<Picture> DrawSpriteList(Artist& artist, const std::string& path, Options shared) {
    const std::string text = artist.Read(path + ".sprites");
    std::vector<Picture> pictures;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        const std::vector<std::string> words = SplitLine(line);
        if (words[0].empty() || words[0].starts_with('#')) continue;
        try {
            RunLine(artist, words, shared, pictures);
        } catch (const std::exception& error) {
            // An error in an included list passes here once for each list around it, so the
            // message shows the whole chain of includes.
            throw std::runtime_error(fmt::format("{}.sprites:{}: {}", path, number, error.what()));
        }
    }
    return pictures;
}

}  // namespace pack
