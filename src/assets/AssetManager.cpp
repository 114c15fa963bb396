/*
 * Resolves an asset path to a bundle name, opens that bundle from the installed files at the first
 * request and keeps it in a store until it is unloaded. Init fills the relation tables once the
 * installed list is loaded; before that, names are taken as they stand and no dependencies are
 * opened. Load and LoadAll go through CreateBundle and turn to the built-in resources when it
 * gives null.
 */
#include "assets/AssetManager.h"

#include <unordered_map>

#include "assets/InstalledBundles.h"
#include "assets/RelationData.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace {

struct Relation {
    std::unordered_map<std::string, std::string> dicRelatioin;  // asset path to bundle name
    // Bundle name to the bundles it needs, whose names lose their extension before they are
    // opened.
    std::unordered_map<std::string, std::vector<std::string>> dicDependencies;
};

// Being set is also the mark that Init has succeeded; after a failed read it stays empty, so a
// later Init tries again.
std::optional<Relation> relation;
// Keyed by the resolved bundle name, so the assets of one bundle share one record.
std::unordered_map<std::string, AssetManager::BundleRecord> dicBundleStorage;

std::filesystem::path InstalledFile(const std::string& bundleName) {
    return InstalledBundles::FileOf(AssetNames::HashedPath(bundleName));
}

// A name the relation does not list comes back unchanged, which lets callers pass a bundle name as
// well as an asset path.
std::string BundleNameOf(const std::string& name) {
    if (!relation) return name;
    const auto found = relation->dicRelatioin.find(name);
    return found == relation->dicRelatioin.end() ? name : found->second;
}

// Puts the language folder before the last segment: with "en", "ui/title/logo" becomes
// "ui/title/en/logo".
std::string Localized(const std::string& path, bool localize) {
    if (!localize) return path;
    const std::string name = AssetNames::LastSegment(path);
    const std::string folder = AssetManager::GetLocalizeName ? AssetManager::GetLocalizeName() : "";
    return path.substr(0, path.size() - name.size()) + folder + "/" + name;
}

const Bundle& Opened(const BundleMgrInfo& record, const std::string& path) {
    if (!record.assetBundle) throw std::runtime_error("The bundle that holds " + path + " is damaged");
    return *record.assetBundle;
}

// Null means nothing is installed, and the caller falls back. A file that is there but is no
// bundle gives a record with an empty assetBundle instead, which Opened turns into an error.
AssetManager::BundleRecord OpenInstalled(const std::string& bundleName) {
    if (!Storage::IsOpen()) return nullptr;
    const std::filesystem::path file = InstalledFile(bundleName);
    if (!Files::Exists(file)) return nullptr;
    return std::make_shared<BundleMgrInfo>(BundleMgrInfo{.assetBundle = Bundle::Open(file)});
}

void OpenDependencies(const std::string& bundleName) {
    if (!relation) return;
    const auto needed = relation->dicDependencies.find(bundleName);
    if (needed == relation->dicDependencies.end()) return;
    for (const std::string& name : needed->second) AssetManager::CreateBundle(AssetNames::RemoveExtention(name));
}

}  // namespace

void AssetManager::RuntimeInitializeOnLoad() {
    Reset();
    GetLocalizeName = nullptr;
    relation.reset();
    dicBundleStorage.clear();
}

void AssetManager::Init() {
    if (!InstalledBundles::IsLoaded() || relation) return;
    const std::optional<Bytes> file = Files::Read(InstalledFile(relationFileName));
    const std::optional<RelationData> data = file ? GetBufferToData<RelationData>(*file) : std::nullopt;
    if (!data) throw std::runtime_error("The relation file is missing");

    relation.emplace();
    // The file lists assets under their bundle; the table is turned round for lookup by asset. Of
    // two bundles that list the same asset, the first one read is kept.
    for (const auto& [bundle, assets] : data->bundleInAssets) {
        for (const std::string& asset : assets) relation->dicRelatioin.emplace(asset, bundle);
    }
    for (const auto& [bundle, needed] : data->dependencies) relation->dicDependencies.emplace(bundle, needed);
}

AssetManager::BundleRecord AssetManager::CreateBundle(const std::string& name) {
    const std::string bundleName = BundleNameOf(name);
    // A record with an empty assetBundle is returned from here too, so a damaged file is not
    // opened again until UnloadUnusedAssets drops its record.
    if (const auto open = dicBundleStorage.find(bundleName); open != dicBundleStorage.end()) return open->second;

    BundleRecord record;
    try {
        record = OpenInstalled(bundleName);
    } catch (const std::exception&) {
        // The record stays null and nothing is stored, so the caller falls back and the next
        // request tries the file again.
        Log::Error("[AssetManager] CreateBundle => Faile ReadFile : {}", name);
    }
    if (!record) return nullptr;
    // Stored before its dependencies are opened: where two bundles need each other, the second
    // finds the first here, and the recursion ends.
    dicBundleStorage[bundleName] = record;
    OpenDependencies(bundleName);
    return record;
}

Routine AssetManager::CreateBundleAsync(std::string name, Progress progress,
                                        std::function<void(BundleRecord)> completion) {
    if (!relation) throw std::logic_error("The relation file has not been read");
    if (progress) {
        progress(0);
        // Gives the caller a frame to show the zero before CreateBundle, which does its work in
        // one go.
        co_await NextFrame();
    }
    Call(completion, CreateBundle(name));
}

std::optional<Bytes> AssetManager::Load(const std::string& assetPath, bool localize) {
    const std::string path = Localized(assetPath, localize);
    const BundleRecord record = CreateBundle(path);
    return record ? Opened(*record, path).Read(LastSegment(path)) : Resources::Read(path);
}

std::optional<std::string> AssetManager::LoadText(const std::string& path, bool localize) {
    const std::optional<Bytes> asset = Load(path, localize);
    if (!asset) return std::nullopt;
    return std::string(AsText(*asset));
}

Bundle::Entries AssetManager::LoadAll(const std::string& assetPath, bool localize) {
    const std::string path = Localized(assetPath, localize);
    Bundle::Entries parts;
    if (const BundleRecord record = CreateBundle(path)) {
        const Bundle& bundle = Opened(*record, path);
        // The slash keeps neighbours out: for "ui/icons" the entry "icons/a" is taken as "a", and
        // "icons2/a" is not.
        const std::string prefix = LastSegment(path) + "/";
        for (const std::string& name : bundle.Names()) {
            if (name.starts_with(prefix)) parts.emplace_back(name.substr(prefix.size()), bundle.Read(name).value());
        }
    } else {
        for (const std::string& part : Resources::List(path)) {
            parts.emplace_back(part.substr(path.size() + 1), Resources::Read(part).value());
        }
    }
    return parts;
}

void AssetManager::LoadAsync(const std::string& path, std::function<void(std::optional<Bytes>)> completion,
                             Progress progress) {
    // The record itself is not needed, since Load finds the bundle in the store or falls back. The
    // lambda copies progress, so it must be made before progress is moved from below.
    const auto take = [path, completion = std::move(completion), progress](const BundleRecord&) {
        std::optional<Bytes> asset = Load(path);
        Call(progress, 1.0f);
        Call(completion, std::move(asset));
    };
    Routine::Run(MB, CreateBundleAsync(path, std::move(progress), take));
}

bool AssetManager::IsHaveBundle(const std::string& assetPath, bool localize) {
    if (!relation || !InstalledBundles::IsLoaded()) return false;
    const std::string path = Localized(assetPath, localize);
    // The first test knows assets by the relation, the second bundles by their own name. Neither
    // opens a file.
    return relation->dicRelatioin.contains(path) || InstalledBundles::VersionOf(HashedPath(path));
}

void AssetManager::UnloadAssetBundle(const std::string& name, bool /*unloadAllLoadedObjects*/) {
    const auto open = dicBundleStorage.find(BundleNameOf(name));
    if (open == dicBundleStorage.end() || !open->second->assetBundle) return;
    // Whoever still holds the record sees the bundle gone; erasing the entry alone would keep it
    // open for them. The use count is not asked here.
    open->second->assetBundle.reset();
    dicBundleStorage.erase(open);
}

void AssetManager::UnloadUnusedAssets() {
    for (const auto& [name, record] : dicBundleStorage) {
        if (record->inUse <= 0) record->assetBundle.reset();
    }
    // A second pass, because erasing inside the loop would invalidate its iterator. It also drops
    // records that never had a bundle.
    std::erase_if(dicBundleStorage, [](const auto& entry) { return !entry.second->assetBundle; });
}

size_t AssetManager::OpenBundleCount() {
    return dicBundleStorage.size();
}

// A stream opens with a record type of 0 and the id of its root, which is 0 when there is none.
bool AssetManager::HasNullRoot(ByteView stream) {
    constexpr size_t kTypeAndRootId = 1 + sizeof(int32_t);
    return stream.size() > kTypeAndRootId && std::ranges::count(stream.first(kTypeAndRootId), 0) == kTypeAndRootId;
}
