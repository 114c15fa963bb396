/*
 * Scans a text once, copying it to the plain text, while each accepted tag opens or closes a span
 * at the plain text's current length: "Hi <size=20>x</size>" gives "Hi x" with a span from 3 to 4.
 */
#include "engine/text/Markup.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace {

constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kSizeTag = "size=";
constexpr float kLargestSize = 300;

bool ApplyTag(std::string_view tag, Markup& markup) {
    if (tag == "/color" || tag == "/size") {
        // Searching from the back finds the innermost open span of that kind; one without a colour
        // is a size.
        const auto open = std::find_if(markup.spans.rbegin(), markup.spans.rend(), [&](const Markup::Span& span) {
            return span.end == std::string::npos && span.color.has_value() == (tag == "/color");
        });
        if (open == markup.spans.rend()) return false;
        open->end = markup.plain.size();
        return true;
    }
    Markup::Span span{.begin = markup.plain.size()};
    if (tag.starts_with(kColorTag)) span.color = Color::Parse(tag.substr(kColorTag.size()));
    if (tag.starts_with(kSizeTag)) span.size = ParseNumber<float>(tag.substr(kSizeTag.size()));
    // An empty size never compares as greater than 0, so a number that did not parse is refused
    // too.
    if (!span.color && !(span.size > 0 && span.size <= kLargestSize)) return false;
    markup.spans.push_back(span);
    return true;
}

}  // namespace

Markup Markup::Parse(std::string_view text) {
    Markup markup;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), markup)) {
            i = close;
        } else {
            // Only the '<' is copied, so in "a<b<size=20>" the second '<' still starts a tag.
            markup.plain += text[i];
        }
    }
    for (Span& span : markup.spans) span.end = std::min(span.end, markup.plain.size());
    return markup;
}
