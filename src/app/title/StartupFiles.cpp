/*
 * Interprets the small start-up files: which content server to use, where the maintenance notice
 * lies, what it says, and which server addresses replace the current ones. The functions keep no
 * state and fetch nothing themselves. Text that doesn't parse gives an empty result instead of an
 * exception, so a caller has to handle that case.
 */
#include "app/title/StartupFiles.h"

#include <algorithm>
#include <vector>

#include "data/Language.h"
#include "engine/core/Log.h"
#include "foundation/Deployment.h"
#include "foundation/Json.h"
#include "foundation/KeyValues.h"

namespace {

struct CdnByPass {
    std::vector<KeyToStringValue> list;
    RECORD("CdnByPass", list)
};

// A value equal to T{}, such as an empty string or a zero, counts as not stated and leaves the
// field alone.
template <class T>
void TakeIfStated(T& field, const T& value) {
    if (value != T{}) field = value;
}

}  // namespace

std::optional<std::string> StartupFiles::RedirectedCdn(std::string_view redirectionFile, std::string_view appVersion) {
    const auto byPass = Json::TryParse<CdnByPass>(redirectionFile);
    if (!byPass) return std::nullopt;

    // Versions are compared as whole strings, so "1.2" doesn't match "1.2.0". With duplicate keys
    // the first entry wins.
    const auto entry = std::ranges::find(byPass->list, appVersion, &KeyToStringValue::key);
    if (entry == byPass->list.end()) return std::nullopt;
    // Everything that follows, the server addresses and the bundles among it, comes from there.
    if (!entry->value.starts_with("https://")) {
        Log::Warning("The redirection to {} is refused: content is taken over https alone", entry->value);
        return std::nullopt;
    }
    return entry->value;
}

std::string StartupFiles::MaintenanceUrl(const std::string& cdnUrl, const Deployment& deployment) {
    const std::string& prefix = deployment.cdnPrefix;
    // Any string starts with an empty prefix, so an empty one has to be ruled out separately.
    const bool onCdn = !prefix.empty() && cdnUrl.starts_with(prefix);
    // With prefix "P/", storage prefix "S/" and cdnUrl "P/live/", the result is
    // "S/live/State.txt". The file name is appended as is, so cdnUrl must bring its own final
    // slash.
    return (onCdn ? deployment.objectStoragePrefix + cdnUrl.substr(prefix.size()) : cdnUrl) + "State.txt";
}

std::optional<std::string> StartupFiles::MaintenanceText(std::string_view notice, int language) {
    const auto record = Json::TryParse<KeyToTranslate>(notice);
    if (!record) return std::nullopt;

    const auto& texts = record->translate;
    for (const int index : {language, static_cast<int>(Language::English)}) {
        // The range check lets a negative language, or one beyond the texts present, fall through
        // to English instead of reading outside the list.
        if (index >= 0 && index < std::ssize(texts) && !texts[index].empty()) return texts[index];
    }
    for (const std::string& text : texts) {
        if (!text.empty()) return text;
    }
    return std::nullopt;
}

// Fields are taken one by one: a header that states only _LSPort changes that port and keeps both
// addresses.
void StartupFiles::SetIpPort(IP_Port& servers, const IP_Port& header) {
    TakeIfStated(servers._v4Address, header._v4Address);
    TakeIfStated(servers._v6Address, header._v6Address);
    TakeIfStated(servers._LSPort, header._LSPort);
    TakeIfStated(servers._GSPort, header._GSPort);
    TakeIfStated(servers._BSPort, header._BSPort);
}
