/*
 * Stores small records under names built from a key and the player's uuid, and lists each name in
 * clientRegistry with the time of its last use. RenewClientRegistry has to run before the rest:
 * Read finds only what the registry lists, and a Save made earlier would write a registry without
 * the stored entries. Canvases bypass the registry and are written as files through the disk
 * queue.
 */
#include "state/local/LocalRecords.h"

#include <map>

#include "data/Define.h"
#include "engine/core/Log.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/time/Job.h"
#include "foundation/Lookup.h"
#include "state/ServerClock.h"
#include "state/account/PlayerAccount.h"

LocalRecords::NewChecker LocalRecords::newChecker;
LocalRecords::LocalAdViewCount LocalRecords::localAdViewCount;

namespace {

constexpr const char* kRegistryKey = "clientRegistry";
constexpr const char* kNewCheckerKey = "NewChecker";
constexpr const char* kAdViewCountKey = "local_ad_view_count";
constexpr int kDailyRecordHours = 24;
constexpr const char* canvas_save_forder = "StageEditor";

std::map<std::string, LocalRecords::RenewInfo> clientRegistry;

void SaveClientRegistry() {
    TavikConverter::SaveRegistry(kRegistryKey, clientRegistry);
}

}  // namespace

void LocalRecords::LocalAdViewCount::CheckTimeOver() {
    // Only a later day resets the counts, so a clock that went back leaves them alone.
    if (saveDay >= ServerClock::nowDay()) return;
    saveDay = ServerClock::nowDay();
    doubleRewardAd = 0;
    timeOverAd = 0;
    SaveRegistry(kAdViewCountKey, kDailyRecordHours, *this);
}

void LocalRecords::SetViewShopDay(int day) {
    newChecker.viewShopDay = day;
    SaveNewChecker();
}

void LocalRecords::SaveNewChecker() {
    SaveRegistry(kNewCheckerKey, kDailyRecordHours, newChecker);
}

void LocalRecords::SaveLocalAdViewCount() {
    SaveRegistry(kAdViewCountKey, kDailyRecordHours, localAdViewCount);
}

std::optional<std::string> LocalRecords::MakeRegistryKey(std::string_view key) {
    std::string name = fmt::format("{0}_{1}", key, PlayerAccount::Uuid());
    if (!Files::IsPlainName(name)) return std::nullopt;
    return name;
}

void LocalRecords::RenewClientRegistry() {
    TavikConverter::ReadRegistry(kRegistryKey, clientRegistry);
    std::erase_if(clientRegistry, [now = ServerClock::nowServerMs()](const auto& entry) {
        // With a period of 24 hours, a record last used 25 hours ago goes and one used 23 hours
        // ago stays. The stored value is deleted along with its entry, as the entry is what
        // remembers its name.
        const bool expired = entry.second.LimitTick() < now;
        if (expired) KeyValueStore::DeleteKey(entry.first);
        return expired;
    });
    SaveClientRegistry();
}

std::optional<std::filesystem::path> LocalRecords::CanvasPath(std::string_view fileName) {
    // The slash test comes first because substr(1) throws on an empty view. The slash is then
    // dropped, as appending a path that begins with one would replace the data folder instead of
    // extending it: "/a" becomes StageEditor/a inside that folder.
    if (!fileName.starts_with('/') || !Files::IsPlainName(fileName.substr(1))) return std::nullopt;
    return Storage::DataFolder() / canvas_save_forder / fileName.substr(1);
}

void LocalRecords::Load(int adViewCStageSize) {
    if (!ReadRegistry(kNewCheckerKey, newChecker)) SaveNewChecker();
    ReadRegistry(kAdViewCountKey, localAdViewCount);
    localAdViewCount.CheckTimeOver();
    // Set after the read, so the caller's number wins over the stored one.
    localAdViewCount.adViewCStageSize = adViewCStageSize;
}

bool LocalRecords::Read(std::string_view key, const std::function<bool(const std::string&)>& readValue) {
    const auto name = MakeRegistryKey(key);
    RenewInfo* entry = name ? FindValue(clientRegistry, *name) : nullptr;
    if (!entry) return false;

    entry->renewTick = ServerClock::nowServerMs();
    const bool readable = readValue(*name);
    // `entry` points into the map and dangles after this erase.
    if (!readable) clientRegistry.erase(*name);
    SaveClientRegistry();
    return readable;
}

void LocalRecords::Save(std::string_view key, int keepHour, const std::function<void(const std::string&)>& saveValue) {
    const auto name = MakeRegistryKey(key);
    if (!name) return;

    const int64_t now = ServerClock::nowServerMs();
    clientRegistry[*name] = {.renewTick = now, .keepPeriod = keepHour * Define::hourToMs, .saveTick = now};
    saveValue(*name);
    SaveClientRegistry();
}

std::shared_future<bool> LocalRecords::WriteCanvas(Bytes canvas, std::string_view fileName) {
    const auto path = CanvasPath(fileName);
    if (!path || canvas.empty()) {
        Log::Warning("SaveError: {} could not be written", fileName);
        return Finished(false);
    }
    const std::shared_future<bool> written = Files::WriteInTurn(*path, std::move(canvas), Files::kOwnerOnly);
    // The name is copied because the view may no longer be valid when the task runs.
    DiskQueue::Run([written, name = std::string(fileName)] {  // in turn after the write, so done with it
        if (!written.get()) Log::Warning("SaveError: {} could not be written", name);
    });
    return written;
}
