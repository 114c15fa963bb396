/*
 * Sorts bundles into those to fetch and those to delete, by comparing the patch list with what is
 * installed and what ships with the app. Compare first marks every installed bundle for removal,
 * then spares what is shipped or listed. A listed bundle is fetched unless it is on demand, at
 * hand or of another language.
 */
#include "assets/UpdatePlan.h"

#include <algorithm>
#include <array>

#include "assets/InstalledBundles.h"

namespace {

constexpr std::string_view kLanguageRoot = "langauge";
constexpr std::array langaugeBundleName = {"langauge/korea", "langauge/english", "langauge/chinese",
                                           "langauge/japanese", "langauge/vietnamese"};
constexpr std::array langaugeBundleFoldName = {"langauge/koreafolder", "langauge/englishfolder",
                                               "langauge/chinesefolder", "langauge/japanesefolder",
                                               "langauge/vietnamesefolder"};

// Names are compared in hashed form, and the folder bundle needs a test of its own beside the
// language's. Index 1 keeps english and englishfolder. An index outside 0 to 4 throws, but only
// once a language bundle gets here.
bool IsOfAnotherLanguage(const std::string& name, int languageIndex) {
    if (name.substr(0, name.find('/')) != AssetNames::HashedPath(kLanguageRoot)) return false;
    const auto contains = [&](const char* path) { return name.find(AssetNames::HashedPath(path)) != name.npos; };
    return !contains(langaugeBundleName.at(languageIndex)) && !contains(langaugeBundleFoldName.at(languageIndex));
}

// An installed copy decides alone and must match exactly, while a shipped one may be newer. With
// version 5 listed, an installed 6 is fetched again, but a shipped 6 will do if none is installed.
bool IsAtHand(const BundleDownInfo& entry, const std::vector<BundleDownInfo>& shipped) {
    if (const std::optional<int> installed = InstalledBundles::VersionOf(entry.pathName)) {
        return *installed == entry.version && entry.version != BundleDownInfo::kAlwaysFetch;
    }
    const auto copy = std::ranges::find(shipped, entry.pathName, &BundleDownInfo::pathName);
    return copy != shipped.end() && copy->version >= entry.version;
}

}  // namespace

UpdatePlan UpdatePlan::Compare(const std::vector<BundleDownInfo>& listed, const std::vector<BundleDownInfo>& shipped,
                               int languageIndex) {
    UpdatePlan plan{.remove = InstalledBundles::Names()};
    for (const BundleDownInfo& entry : shipped) plan.remove.erase(entry.pathName);
    for (const BundleDownInfo& entry : listed) {
        // Done before the tests below, so that installed bundles that are on demand or of another
        // language are kept.
        plan.remove.erase(entry.pathName);
        if (entry.elsewhere == BundleDownInfo::kOnDemand || IsAtHand(entry, shipped)) continue;
        if (!IsOfAnotherLanguage(entry.pathName, languageIndex)) plan.fetch.push_back(entry);
    }
    return plan;
}
