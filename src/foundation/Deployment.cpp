#include "foundation/Deployment.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment, isLocal, loginV4Address, loginV6Address, loginPort,
                                                gamePort, battlePort, cdnUrl, cdnByPassUrl, cdnPrefix,
                                                objectStoragePrefix, trustedAuthority, webPageUrl, forumKoreanUrl,
                                                forumWorldwideUrl, storeUrl, logServerUrl, analyticsUrl, frameKey,
                                                tablePassPhrase, assetKeyPhrase, assetFallbackKey, assetCipherKey,
                                                certCode, signInClientId, adUnitIds, videoAdGameId, overlaySecret,
                                                serverLabel)

namespace {

constexpr size_t kLongKeyLength = 32;
constexpr size_t kPassPhraseLength = 16;

Deployment& InUse() {
    static Deployment deployment = Deployment::Development();
    return deployment;
}

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

bool IsSecureOrEmpty(const std::string& url) {
    return url.empty() || url.starts_with("https://");
}

void Validate(const Deployment& deployment) {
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

}  // namespace

const Deployment& Deployment::Current() {
    return InUse();
}

void Deployment::SetCurrent(Deployment deployment) {
    InUse() = std::move(deployment);
}

Deployment Deployment::Development() {
    Deployment deployment{
        .isLocal = true,
        .loginV4Address = "127.0.0.1",
        .frameKey = "DevelopmentFrameKey0123456789abc",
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
    for (const char* placement :
         {"banner", "popup", "reward_store_item", "reward_furniture", "reward_yarn", "reward_stage_play",
          "reward_item_charge", "reward_camper_result", "reward_user_stage"}) {
        deployment.adUnitIds[placement] = std::string("development/") + placement;
    }
    return deployment;
}

Deployment Deployment::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = Files::ReadText(file);
        Require(text.has_value(), "can't be read");
        auto deployment = nlohmann::json::parse(*text).get<Deployment>();
        Validate(deployment);
        return deployment;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void Deployment::Save(const std::filesystem::path& file) const {
    if (!Files::WriteText(file, nlohmann::json(*this).dump(4) + "\n", Files::kOwnerOnly)) {
        throw std::runtime_error(file.string() + ": can't be written");
    }
}
