/*
 * Reads and writes the patch list: a header line with the lowest app version and perhaps the
 * servers, then bundle entries in nested blocks. ParseHeader cuts off the first line and returns
 * the rest, which ParseBody flattens into entries with full paths. Write nests each entry again in
 * the same syntax. A malformed header throws, while a malformed body gives no list at all.
 */
#include "assets/PatchList.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "foundation/Cipher.h"

namespace {

constexpr std::string_view kLabel = "Label:";
// The version and three ports; the longer form has two addresses between them.
constexpr size_t kPortsOnlyTokens = 4;
constexpr size_t kAddressesAndPortsTokens = 6;
constexpr size_t kEntryTokens = 5;
// Sixteen blocks may be open inside one another; the seventeenth "{" makes the body malformed.
constexpr size_t kMaxDepth = 16;

// Releases that differ only in the last two digits of the third part are interchangeable.
constexpr std::array kVersionPartUnits = {1, 1, 100};

using Tokens = std::vector<std::string_view>;

// Runs of separators give no empty tokens. The tokens are views into the text, which has to
// outlive them.
Tokens SplitAtAny(std::string_view text, std::string_view separators) {
    Tokens tokens;
    for (size_t end = 0, start = 0; (start = text.find_first_not_of(separators, end)) != std::string_view::npos;) {
        end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
    }
    return tokens;
}

int HeaderNumber(const Tokens& tokens, size_t index) {
    const std::optional<int> number = index < tokens.size() ? ParseNumber<int>(tokens[index]) : std::nullopt;
    if (!number) throw std::runtime_error("The patch list's header lacks a number");
    return *number;
}

bool IsUpdateNeeded(std::string_view minimumVersion, std::string_view appVersion) {
    // Each part is weighed on its own: a newer major version does not make up for an older minor one.
    const Tokens minimum = SplitAtAny(minimumVersion, ".");
    // The underscore also separates, so "1.2.300_4" has four parts, of which at most three are
    // compared.
    const Tokens app = SplitAtAny(appVersion, "._");
    bool needed = false;
    for (size_t i = 0; i < std::min(minimum.size(), kVersionPartUnits.size()); ++i) {
        // With a unit of 100, 345 and 399 both become 3 and match, while a minimum of 400 becomes
        // 4 and asks for an update. An app version with fewer parts than are compared throws.
        needed |= HeaderNumber(minimum, i) / kVersionPartUnits[i] > HeaderNumber(app, i) / kVersionPartUnits[i];
    }
    return needed;
}

std::optional<IP_Port> ServersOf(const Tokens& tokens) {
    if (tokens.size() != kPortsOnlyTokens && tokens.size() != kAddressesAndPortsTokens) return std::nullopt;
    // The ports are the last three tokens: they start at index 1 of four and at index 3 of six.
    const size_t ports = tokens.size() - 3;
    IP_Port servers({}, {}, HeaderNumber(tokens, ports), {}, HeaderNumber(tokens, ports + 1),
                    HeaderNumber(tokens, ports + 2));
    if (tokens.size() == kAddressesAndPortsTokens) {
        servers._v4Address = tokens[1];
        servers._v6Address = tokens[2];
    }
    return servers;
}

std::optional<BundleDownInfo> ParseEntry(const std::string& label, std::span<const std::string_view> tokens) {
    // The count is tested first, because the five tokens below are read without further checks.
    // The span may run on into later entries.
    if (tokens.size() < kEntryTokens || !AssetNames::IsHashedPath(tokens[0])) return std::nullopt;
    const auto version = ParseNumber<int>(tokens[1]);
    const auto size = ParseNumber<int>(tokens[2]);
    const auto elsewhere = ParseNumber<int>(tokens[3]);
    const auto hash = ParseNumber<uint32_t>(tokens[4]);
    if (!version || !size || !elsewhere || !hash) return std::nullopt;
    return BundleDownInfo{label + std::string(tokens[0]), *version, *size, *elsewhere, *hash};
}

std::string WriteEntry(const BundleDownInfo& entry) {
    const Tokens segments = Split(entry.pathName, '/');
    std::string text =
        fmt::format("{} {} {} {} {}", segments.back(), entry.version, entry.size, entry.elsewhere, entry.hash);
    // Wraps from the innermost folder outwards: for "a/b/c", the entry c first gets "Label: b { …
    // }" and then "Label: a { … }" around it.
    for (auto folder = segments.rbegin() + 1; folder != segments.rend(); ++folder) {
        text = fmt::format("{} {} {{ {} }}", kLabel, *folder, text);
    }
    return text;
}

}  // namespace

PatchHeader PatchList::ParseHeader(std::string_view text, std::string_view appVersion) {
    using namespace std::string_view_literals;
    const size_t lineEnd = text.find('\n');
    // The sv suffix keeps the zero byte among the separators; a plain literal would end before it.
    const Tokens tokens = SplitAtAny(text.substr(0, lineEnd), " \r\0"sv);
    if (lineEnd == std::string_view::npos || tokens.empty()) throw std::runtime_error("The patch list has no header");
    return {std::string(tokens[0]), ServersOf(tokens), IsUpdateNeeded(tokens[0], appVersion),
            std::string(text.substr(lineEnd + 1))};
}

std::optional<std::vector<BundleDownInfo>> PatchList::ParseBody(std::string_view body) {
    struct Block {
        std::string label;        // of its own entries
        std::string nestedLabel;  // of the blocks inside it
    };
    // The first block is the top level, with an empty label. It is never popped: a surplus "}"
    // falls through to ParseEntry, which refuses it.
    std::vector<Block> blocks(1);
    std::vector<BundleDownInfo> entries;

    const Tokens tokens = SplitAtAny(body, "\r\n\t ");
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == kLabel) {
            if (++i == tokens.size() || !AssetNames::IsHashedPath(tokens[i])) return std::nullopt;
            // The label applies to blocks opened after it, not to entries beside it. After "Label:
            // A {" an entry x gets the path "A/x".
            blocks.back().nestedLabel = fmt::format("{}{}/", blocks.back().label, tokens[i]);
        } else if (tokens[i] == "{") {
            if (blocks.size() > kMaxDepth) return std::nullopt;
            blocks.push_back({.label = blocks.back().nestedLabel});
        } else if (tokens[i] == "}" && blocks.size() > 1) {
            blocks.pop_back();
        } else {
            const auto entry = ParseEntry(blocks.back().label, std::span(tokens).subspan(i));
            if (!entry) return std::nullopt;
            entries.push_back(*entry);
            // An entry takes five tokens: four are skipped here, and the loop's own step passes
            // the fifth.
            i += kEntryTokens - 1;
        }
    }
    if (blocks.size() > 1) return std::nullopt;
    return entries;
}

std::string PatchList::Write(const std::string& minimumVersion, const std::optional<IP_Port>& servers,
                             const std::vector<BundleDownInfo>& entries) {
    std::string text = minimumVersion;
    if (servers) {
        // Both addresses or neither: a single one would make five tokens, for which ServersOf
        // finds no servers.
        if (!servers->_v4Address.empty() && !servers->_v6Address.empty()) {
            text += fmt::format(" {} {}", servers->_v4Address, servers->_v6Address);
        }
        text += fmt::format(" {} {} {}", servers->_LSPort, servers->_GSPort, servers->_BSPort);
    }
    text += '\n';
    for (const BundleDownInfo& entry : entries) text += WriteEntry(entry) + '\n';
    return text;
}

uint32_t PatchList::Checksum(ByteView bundle) {
    const Bytes digest = Cipher::Md5(bundle);
    // Takes the first four digest bytes, lowest first: 01 02 03 04 gives 0x04030201. The last byte
    // is widened to unsigned, since from 0x80 up its shift by 24 would not fit an int.
    return digest[0] | digest[1] << 8 | digest[2] << 16 | uint32_t{digest[3]} << 24;
}
