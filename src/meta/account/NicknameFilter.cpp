/*
 * Judges a name in three measures of the same UTF-8 text: code points for the allowed characters,
 * bytes for the bad words, and UTF-16 units for the length.
 */
#include "meta/account/NicknameFilter.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/text/Unicode.h"
#include "foundation/Json.h"

namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kAllowedRanges[] = {
    {U'a', U'z'},     {U'A', U'Z'}, {U'0', U'9'}, {0xAC00, 0xD7A3},  // Hangul syllables
    {0x4E00, 0x9FA5},                                                // ideographs
    {0x3040, 0x30FC},                                                // kana
    {0x1EA0, 0x1EF9},  // the Vietnamese letters with a tone mark, but for those below
};
constexpr std::u32string_view kOtherVietnamese = U"àÀãÃáÁăĂâÂđĐèÈéÉêÊìÌĩĨíÍòÒõÕóÓôÔơƠùÙũŨúÚưƯýÝ";

}  // namespace

// Spaces, punctuation and letters such as ñ are in neither table, so one of them is enough to
// refuse a name.
bool NicknameFilter::IsAllowed(char32_t character) {
    const auto holds = [character](Range range) { return character >= range.first && character <= range.last; };
    return std::ranges::any_of(kAllowedRanges, holds) || kOtherVietnamese.find(character) != std::u32string_view::npos;
}

NicknameFilter NicknameFilter::Load() {
    const auto file = Resources::Read("data/name_filter_kr");
    // With the empty list HasBadWord finds nothing, while the other rules still hold.
    return file ? Json::TryParse<NicknameFilter>(AsText(*file)).value_or(NicknameFilter()) : NicknameFilter();
}

bool NicknameFilter::HasBadWord(std::string_view text) const {
    // A word counts anywhere in the text, even inside a longer one.
    return std::ranges::any_of(filterList,
                               [text](const std::string& word) { return text.find(word) != std::string_view::npos; });
}

NicknameFilter::Verdict NicknameFilter::Check(std::string_view name) const {
    if (name.empty()) return Verdict::Empty;
    if (!std::ranges::all_of(Unicode::Decode(name), IsAllowed)) return Verdict::BadCharacter;
    if (HasBadWord(name)) return Verdict::BadWord;

    // The characters that got this far take one unit each, so one Hangul syllable is too short and
    // eight still fit.
    const int length = Unicode::Utf16Length(name);
    return length < kMinLength || length > kMaxLength ? Verdict::BadLength : Verdict::Ok;
}
