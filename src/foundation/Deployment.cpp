/*
 * Holds the deployment in use and the path of its file in two function-local statics, and reads,
 * checks and writes such files as JSON. A file gets in through Load, which validates it before
 * returning anything. The Follow methods load the recorded file again and copy groups of addresses
 * from it into the deployment in use, provided that it still names the same servers. They do
 * nothing unless SetCurrent was given a source.
 */
#include "foundation/Deployment.h"

#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Told.h"
#include "engine/storage/Files.h"
#include "engine/storage/Ownership.h"
#include "foundation/Cipher.h"

// A field must be listed here to be read or saved. One that a file lacks takes its value from a
// default-constructed Deployment, such as -1 for `serversUser`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment, isLocal, loginV4Address, loginV6Address, loginPort,
                                                gamePort, battlePort, serversUser, cdnUrl, cdnByPassUrl, cdnPrefix,
                                                objectStoragePrefix, trustedAuthority, webPageUrl, forumKoreanUrl,
                                                forumWorldwideUrl, storeUrl, logServerUrl, analyticsUrl, frameKey,
                                                tablePassPhrase, assetKeyPhrase, assetFallbackKey, assetCipherKey,
                                                certCode, signInClientId, adUnitIds, videoAdGameId, overlaySecret,
                                                serverLabel)

namespace {

constexpr size_t kLongKeyLength = 32;
constexpr size_t kPassPhraseLength = 16;

// Where the servers are: what servers that moved change, and the game follows.
constexpr std::tuple kWhereTheServersAre{
    &Deployment::loginV4Address, &Deployment::loginV6Address, &Deployment::loginPort,
    &Deployment::gamePort,       &Deployment::battlePort,     &Deployment::cdnUrl,
    &Deployment::cdnByPassUrl,   &Deployment::cdnPrefix,      &Deployment::objectStoragePrefix,
};
// Where their pages are, which the page server may move to alone.
constexpr std::tuple kWhereThePagesAre{
    &Deployment::webPageUrl,
    &Deployment::forumKoreanUrl,
    &Deployment::forumWorldwideUrl,
};

// Expands to one comparison for each member pointer, joined by ||, so it ends at the first
// difference. A field added to one of the tuples above is covered by both Differ and Take.
template <class... Member>
bool Differ(const Deployment& one, const Deployment& other, const std::tuple<Member...>& members) {
    return std::apply([&](auto... member) { return ((one.*member != other.*member) || ...); }, members);
}

template <class... Member>
void Take(Deployment& into, const Deployment& from, const std::tuple<Member...>& members) {
    std::apply([&](auto... member) { ((into.*member = from.*member), ...); }, members);
}

// Current() hands out a reference to this one object, so SetCurrent and the Follow methods change
// what earlier callers still refer to.
Deployment& InUse() {
    static Deployment deployment = Deployment::Development();
    return deployment;
}

std::filesystem::path& SourceInUse() {
    static std::filesystem::path source;
    return source;
}

// The message names only the fault; Load puts the file's name in front.
void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

bool IsSecureOrEmpty(const std::string& url) {
    return url.empty() || url.starts_with("https://");
}

void Validate(const Deployment& deployment) {
    // The content server is the one URL that must be present; those below may be empty, but not
    // use another scheme.
    Require(deployment.cdnUrl.starts_with("https://") && deployment.cdnUrl.ends_with('/'),
            "cdnUrl must start with https:// and end with /");
    Require(IsSecureOrEmpty(deployment.cdnByPassUrl), "cdnByPassUrl must start with https://");
    Require(IsSecureOrEmpty(deployment.objectStoragePrefix), "objectStoragePrefix must start with https://");
    Require(IsSecureOrEmpty(deployment.logServerUrl), "logServerUrl must start with https://");
    Require(IsSecureOrEmpty(deployment.analyticsUrl), "analyticsUrl must start with https://");
    Require(deployment.frameKey.size() == kLongKeyLength, "frameKey must have 32 characters");
    Require(deployment.tablePassPhrase.size() == kPassPhraseLength, "tablePassPhrase must have 16 characters");
    Require(!deployment.assetKeyPhrase.empty(), "assetKeyPhrase is missing");
    Require(!deployment.assetFallbackKey.empty(), "assetFallbackKey is missing");
}

// The file that the deployment in use came from, as it is now, when it names the same servers: those of the same
// authority, frame key and user, in a file that the player's user alone can have written.
std::optional<Deployment> SameServersAsNow() {
    const std::filesystem::path& source = SourceInUse();
    // The file's ownership is checked before its content is read, so a file that others could have
    // written never gets as far as the comparison below.
    if (source.empty() || !IsWrittenByTheUserAlone(source)) return std::nullopt;
    Deployment now;
    try {
        // Load validates too, so a file caught half written counts as unreadable here and the
        // deployment in use stays as it is.
        now = Deployment::Load(source);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // being rewritten, or gone: the game gives up as it would have
    }
    const Deployment& inUse = InUse();
    if (now.trustedAuthority != inUse.trustedAuthority || now.frameKey != inUse.frameKey ||
        now.serversUser != inUse.serversUser) {
        return std::nullopt;
    }
    return now;
}

}  // namespace

std::string Deployment::ServersIdentity() const {
    // The login server's address, and what may name another in its place: the patch list, fetched from the content
    // server that the redirection file names and the authority vouches for.
    const std::string named =
        nlohmann::json::array({loginV4Address, loginV6Address, loginPort, cdnUrl, cdnByPassUrl, trustedAuthority})
            .dump();
    // Hashing a JSON array keeps neighbouring values apart: "ab", "c" and "a", "bc" give different
    // texts. Of the 64 hexadecimal digits the first 32 are kept. Adding, removing or reordering a
    // value in the array would change the identity of every deployment, and with it the account
    // that the device finds for it.
    return Cipher::Hex(Cipher::Sha256(AsBytes(named))).substr(0, 32);
}

const Deployment& Deployment::Current() {
    return InUse();
}

void Deployment::SetCurrent(Deployment deployment, std::filesystem::path source) {
    InUse() = std::move(deployment);
    SourceInUse() = std::move(source);
}

std::optional<std::string> Deployment::FollowMovedServers() {
    const std::optional<Deployment> now = SameServersAsNow();
    if (!now) return std::nullopt;
    Deployment& inUse = InUse();
    // Done before the comparison, so the pages are followed even when nothing else moved.
    Take(inUse, *now, kWhereThePagesAre);
    if (!Differ(inUse, *now, kWhereTheServersAre)) return std::nullopt;
    // Must come before the addresses are taken, since the identity is computed from them. When
    // only `battlePort` moved, the result still has a value, but equals the new identity, because
    // that port isn't part of it.
    const std::string before = inUse.ServersIdentity();
    Take(inUse, *now, kWhereTheServersAre);
    return before;
}

void Deployment::FollowMovedPages() {
    if (const std::optional<Deployment> now = SameServersAsNow()) Take(InUse(), *now, kWhereThePagesAre);
}

Deployment Deployment::Development() {
    // Fields not named keep their defaults: ports 0, `serversUser` -1, and `cdnUrl` and `frameKey`
    // empty. This object doesn't go through Validate, which insists on the last two.
    Deployment deployment{
        .isLocal = true,
        .loginV4Address = "127.0.0.1",
        .tablePassPhrase = "devtablekn123!@#",
        .assetKeyPhrase = "dev asset name",
        .assetFallbackKey = "devresumes",
        .assetCipherKey = "01234567890123456789012345678901",
        .certCode = "devcert0",
        .signInClientId = "development",
        .videoAdGameId = "development",
        .overlaySecret = {6, 7, 8, 5, 4, 3, 0, 1, 2},
        .serverLabel = "Local servers (development)",
    };
    // Each placement gets a unit named after it: "banner" becomes "development/banner".
    for (const char* placement :
         {"banner", "popup", "reward_store_item", "reward_furniture", "reward_yarn", "reward_stage_play",
          "reward_item_charge", "reward_camper_result", "reward_user_stage"}) {
        deployment.adUnitIds[placement] = std::string("development/") + placement;
    }
    return deployment;
}

Deployment Deployment::Load(const std::filesystem::path& file) {
    // One handler covers reading, parsing, a member of the wrong type and validation, so each of
    // these failures reaches the caller as a Told that begins with the file's name.
    try {
        const std::optional<std::string> text = Files::ReadText(file);
        Require(text.has_value(), "can't be read");
        auto deployment = nlohmann::json::parse(*text).get<Deployment>();
        Validate(deployment);
        return deployment;
    } catch (const std::exception& error) {
        throw Told(file.string() + ": " + error.what(), "_deployment_unreadable", {file.string()});
    }
}

void Deployment::Save(const std::filesystem::path& file) const {
    // The file holds keys and pass phrases, hence the owner-only mode.
    if (!Files::WriteText(file, nlohmann::json(*this).dump(4) + "\n", Files::kOwnerOnly)) {
        throw std::runtime_error(file.string() + ": can't be written");
    }
}
