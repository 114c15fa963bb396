// The asset library: an asset by its path, from the downloaded bundle that holds it or else from the built-in
// resources. It keeps the bundles current too; that half is BundleUpdate. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "assets/Bundle.h"
#include "assets/BundleUpdate.h"
#include "engine/core/Bytes.h"
#include "engine/time/Routine.h"
#include "foundation/Nrbf.h"

// One open bundle.
struct BundleMgrInfo {
    int inUse = 0;
    std::unique_ptr<Bundle> assetBundle;  // null when the file is not a bundle, and once it has been closed

    void Use() { ++inUse; }
    void UnUse() { --inUse; }
    void Init() { inUse = 0; }
};

struct BuiltInScene {
    std::vector<std::string> list;

    bool Find(const std::string& name) const { return std::ranges::find(list, name) != list.end(); }
};

class AssetManager : public AssetNames, public BundleUpdate {
public:
    using BundleRecord = std::shared_ptr<BundleMgrInfo>;
    using Progress = std::function<void(float)>;

    // The folder of the localized assets.
    static inline std::function<std::string()> GetLocalizeName;

    // Forgets everything, as at the start of the app.
    static void RuntimeInitializeOnLoad();
    // Reads the relation file, once, after the update. Throws when it is missing or damaged.
    static void Init();

    // None when there is no such asset; a bundle that lacks it does not fall back on the built-in resources. Throws
    // when the bundle is damaged.
    static std::optional<Bytes> Load(const std::string& path, bool localize = false);
    static std::optional<std::string> LoadText(const std::string& path, bool localize = false);
    // The parts of an asset that is a folder, each with its name.
    static Bundle::Entries LoadAll(const std::string& path, bool localize = false);
    static void LoadAsync(const std::string& path, std::function<void(std::optional<Bytes>)> completion,
                          Progress progress = nullptr);
    static bool IsHaveBundle(const std::string& path, bool localize = false);

    // Opens the bundle that holds an asset, or that has this name, with its dependencies. Null when none is installed.
    static BundleRecord CreateBundle(const std::string& name);
    static Routine CreateBundleAsync(std::string name, Progress progress, std::function<void(BundleRecord)> completion);

    // Assets are handed out as copies, so closing a bundle never touches them, whatever the flag says.
    static void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
    static void UnloadAssetBundle() { UnloadUnusedAssets(); }
    static void UnloadUnusedAssets();
    static size_t OpenBundleCount();

    // The record in an MS-NRBF stream; none when its root is null. Throws FormatError when it is damaged or of another
    // type.
    template <class T>
    static std::optional<T> GetBufferToData(ByteView stream) {
        if (HasNullRoot(stream)) return std::nullopt;
        T record{};
        Nrbf::Read(stream, RecordType::Of<T>(), &record);
        return record;
    }

private:
    static bool HasNullRoot(ByteView stream);
};
