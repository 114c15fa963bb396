#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Record.h"
#include "foundation/TavikConverter.h"

// The records that the device keeps for each player. One registry lists those of all players, and lets each expire
// some time after its last use.
class LocalRecords {
public:
    struct RenewInfo {
        int64_t renewTick = 0;  // the last read or write, in server time
        int64_t keepPeriod = 0;
        int64_t saveTick = 0;

        int64_t LimitTick() const { return renewTick + keepPeriod; }

        RECORD("UserInfo+RenewInfo", renewTick, keepPeriod, saveTick)
    };

    struct NewChecker {
        int viewShopDay = 0;

        RECORD("UserInfo+NewChecker", viewShopDay)
    };

    struct LocalAdViewCount {
        int saveDay = 0;
        int doubleRewardAd = 0;  // offers used on that day, after a clear and after a time-over
        int timeOverAd = 0;
        int adViewCStageSize = 0;  // unlocks of the editor's large canvas that are left

        // Starts the two daily counts again when their day is over.
        void CheckTimeOver();

        RECORD("UserInfo+LocalAdViewCount", saveDay, doubleRewardAd, timeOverAd, adViewCStageSize)
    };

    static NewChecker newChecker;
    static LocalAdViewCount localAdViewCount;

    // The game day on which the shop was last seen.
    static int ViewShopDay() { return newChecker.viewShopDay; }
    static void SetViewShopDay(int day);
    static void SaveNewChecker();
    static void SaveLocalAdViewCount();

    // The name of this player's record, which is fit to be a file's name. None when the uuid that the server gave
    // would not be; such a player has no records.
    static std::optional<std::string> MakeRegistryKey(std::string_view key);

    // Keeps the record for another period. False, with a default record, when it is missing or damaged.
    template <class T>
    static bool ReadRegistry(std::string_view key, T& content) {
        content = T{};
        return Read(key, [&](const std::string& name) { return TavikConverter::ReadRegistry(name, content); });
    }

    template <class T>
    static void SaveRegistry(std::string_view key, int keepHour, const T& content) {
        Save(key, keepHour, [&](const std::string& name) { TavikConverter::SaveRegistry(name, content); });
    }

    // Loads the registry and deletes what has expired.
    static void RenewClientRegistry();

    // Where the editor keeps the canvas of that name, which is "/" and a plain file name; none for any other.
    static std::optional<std::filesystem::path> CanvasPath(std::string_view fileName);

    // Written on the disk's thread: the future tells whether it has been saved.
    template <class Canvas>
    static std::shared_future<bool> SaveCanvas(const Canvas& save, std::string_view fileName) {
        return WriteCanvas(TavikConverter::Serialize(save), fileName);
    }

private:
    friend class UserInfo;

    static void Load(int adViewCStageSize);
    static bool Read(std::string_view key, const std::function<bool(const std::string&)>& readValue);
    static void Save(std::string_view key, int keepHour, const std::function<void(const std::string&)>& saveValue);
    static std::shared_future<bool> WriteCanvas(Bytes canvas, std::string_view fileName);
};
