/*
 * Splits the token at its dots, decodes the second part from URL-safe Base64 and reads the subject
 * from the resulting JSON. Any step that fails gives an empty optional.
 */
#include "net/account/JsonWebToken.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "foundation/Base64.h"
#include "foundation/Json.h"
#include "foundation/Record.h"

namespace {

struct Claims {
    std::string sub;
    RECORD("Claims", sub)
};

std::optional<Bytes> DecodeBase64Url(std::string text) {
    constexpr size_t kGroup = 4;
    // Base64 never leaves one character over: length 5 is refused, 6 gains two '=' and 7 gains
    // one.
    if (text.size() % kGroup == 1) return std::nullopt;
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    while (text.size() % kGroup != 0) text += '=';
    return Base64::Decode(text);
}

}  // namespace

std::optional<std::string> JsonWebToken::GetSub(std::string_view token) {
    const auto parts = Split(token, '.');
    if (parts.size() < 2) return std::nullopt;

    const auto payload = DecodeBase64Url(std::string(parts[1]));
    const auto claims = payload ? Json::TryParse<Claims>(AsText(*payload)) : std::nullopt;
    if (!claims || claims->sub.empty()) return std::nullopt;
    return claims->sub;
}
