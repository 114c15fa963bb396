/*
 * Turns asset paths into the hashed names that bundles are installed under. Each segment is hashed
 * on its own and the slashes stay, so a path keeps its folder structure; the same key must be used
 * each time to arrive at the same name.
 */
#include "assets/AssetNames.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Bytes.h"
#include "engine/core/Strings.h"
#include "foundation/Cipher.h"
#include "foundation/Deployment.h"

namespace {

constexpr size_t kMaxSegmentBytes = 100;
// SHA-1 gives 20 bytes, written as two hex digits each.
constexpr size_t kHashedSegmentLength = 40;

}  // namespace

std::string AssetNames::GetEncryptPathName(std::string_view path, std::string_view key) {
    if (key.empty()) key = Deployment::Current().assetFallbackKey;
    std::string builder;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        SHA1Encrypt(key, builder, path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        builder += '/';
        // After a trailing slash nothing is left and the loop ends, so "a/" gives the hash of "a"
        // and a slash.
        path.remove_prefix(slash + 1);
    }
    return builder;
}

void AssetNames::SHA1Encrypt(std::string_view key, std::string& builder, std::string_view segment) {
    if (segment.size() > kMaxSegmentBytes) throw std::length_error(fmt::format("Path segment too long: {}", segment));
    builder += Cipher::Hex(Cipher::HmacSha1(AsBytes(segment), AsBytes(key)));
}

std::string AssetNames::HashedPath(std::string_view path) {
    return GetEncryptPathName(path, Deployment::Current().assetKeyPhrase);
}

// Judges by form alone: one segment of another length or with another character is enough to fail.
bool AssetNames::IsHashedPath(std::string_view path) {
    return std::ranges::all_of(Split(path, '/'), [](std::string_view segment) {
        return segment.size() == kHashedSegmentLength &&
               segment.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    });
}

std::string AssetNames::RemoveExtention(std::string_view text) {
    // Without a dot, rfind gives npos and the whole text is kept; "a.b.c" becomes "a.b".
    return std::string(text.substr(0, text.rfind('.')));
}

std::string AssetNames::LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
