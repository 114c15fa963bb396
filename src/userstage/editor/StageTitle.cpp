/*
 * Tests a title for emptiness, then length, then characters, and returns the key of the first
 * failure.
 */
#include "userstage/editor/StageTitle.h"

#include "data/UserStageRules.h"
#include "engine/text/Unicode.h"
#include "meta/account/NicknameFilter.h"

const char* StageTitle::FaultOf(std::string_view title) {
    const auto isAllowed = [](char32_t c) { return Unicode::IsWhiteSpace(c) || NicknameFilter::IsAllowed(c); };
    if (title.empty()) return "_stage_name_empty_error";
    // Length is in UTF-16 units, so a character beyond U+FFFF counts as two.
    if (Unicode::Utf16Length(title) > UserStageRules::nameLimit) return "_stage_make_limit_error";
    if (!std::ranges::all_of(Unicode::Decode(title), isAllowed)) return "_stage_make_lng_error";
    return nullptr;
}
