#include <cctype>

#include "assets/AES.h"
#include "assets/Publication.h"
#include "assets/RelationData.h"
#include "engine/storage/Files.h"
#include "foundation/TavikConverter.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

// Tables and stages are published, so that they can change without a new app. They stay built in as well, where the
// local servers read them. The texts are only built in, since the title needs them before the update has run.
std::optional<std::string> BundleFor(const std::string& name) {
    if (name.starts_with("lng")) return std::nullopt;
    if (name == "ruledata") return Publication::kRulesBundle;
    return std::isdigit(static_cast<unsigned char>(name.back())) ? "bundles/stages" : "bundles/tables";
}

void PackBundles(const Folders& folders) {
    std::map<std::string, Bundle::Entries> bundles;
    for (const auto& file : FilesBelow(folders.resources / "data", "")) {
        const std::string name = file.filename();
        if (const auto bundle = BundleFor(name)) bundles[*bundle].emplace_back(name, Files::Read(file).value());
    }

    Publication publication;
    RelationData relation;
    for (const auto& [bundle, entries] : bundles) {
        publication.Put(bundle, Bundle::Pack(entries));
        relation.bundleInAssets.push_back({.key = bundle});
        for (const auto& [name, content] : entries) relation.bundleInAssets.back().values.push_back("data/" + name);
    }
    publication.Put(AssetNames::relationFileName, TavikConverter::Serialize(relation));
    publication.Save(folders.cdn);

    // A development build has no certificate of its own to carry.
    const std::filesystem::path certificate = folders.resources / "ssl";
    if (!Files::WriteText(certificate, AES::AESEncrypt256("").value()))
        throw ContentError(certificate, "can't be written");
}

const PackStep step("bundles", PackBundles);

}  // namespace
}  // namespace pack
