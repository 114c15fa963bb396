// The start-up update: compares the installed bundles with the content server's patch list, downloads those that have
// changed, and installs the newer ones that came with the app. The game reaches it as part of AssetManager.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/PatchList.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

class BundleUpdate {
public:
    enum class ManageState { Stand, Download, StreamCheck, MakeResource, Complete };
    using Answer = std::function<void(bool)>;

    static inline ManageState state = ManageState::Stand;
    static inline Ref<Object> MB;            // the update's routines end with it; without one they last for the run
    static inline bool certificate = false;  // whatever it says, certificates are validated
    static inline std::string dlcSubPath;
    static inline std::string dlcCategoryPath;
    // Where the bundles that came with the app are, with their own patch list.
    static std::filesystem::path shippedFolder;

    static inline std::function<int()> GetLangaugeIdx;
    // Asks whether so many bytes may be fetched over mobile data.
    static inline std::function<void(int64_t bytes, Answer)> Wifi_Advice;
    static inline Action DownLoadCheckSumError;
    // The update has failed for good, and `state` will not move on: tell the player. Any answer quits the app, and so
    // does the failure itself when this is not set.
    static inline std::function<void(Answer)> UpdataStateBad;
    static inline std::function<void(const std::string& context, Action completion)> ShowDownLoadPopup;

    // Throws std::runtime_error when the header is malformed.
    static PatchHeader AnalyticsPatchHeader(std::string_view patchList);
    // Leads from Stand, through Download when there is something to fetch, to StreamCheck.
    static void UpdateCheck(const std::string& baseUrl, const std::string& body);
    // Leads to Complete.
    static void LoadStreamingAssets();
    // Fetches one listed bundle on demand.
    static void AssetDownLoad(const std::string& context, const std::string& logicalPath, Action completion);

    static void SetDLCSubPath(const std::string& baseUrl);
    static const std::string& BundleDownUrl();
    static const std::filesystem::path& DLCPath();
    static int GetVersion(const std::string& logicalPath);  // -1 when it is not installed
    // How many installed bundles this run found spoiled on the disk, and fetches again.
    static int DamagedOnDisk();
    // Whether the update failed for want of room on the disk.
    static bool DiskFull();
    static void ApplicationQuit();

    // For the gauge. The sizes count bytes while downloading, and files while the shipped bundles are installed.
    static inline int64_t DownloadFullSize = 0;
    static inline int DownCompleteCount = 0;
    static int64_t DownloadCompleteSize();
    static int DownAllCount();
    static float GetDownFileRate();  // 0 when there is nothing to do
    static std::string GetFileSize(double bytes);
    static std::string GetDownFileSize();
    static void ResetDownloadCompleteSize();

protected:
    static void Reset();
};
