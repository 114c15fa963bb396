/*
 * Brings the installed bundles up to date in coroutines that yield between frames, with files
 * checked and downloads written on workers. UpdateCheck starts Compare, which drops spoiled and
 * outdated bundles and then either sets StreamCheck or passes the plan to Fetch, which starts
 * Download. LoadStreamingAssets runs InstallAllShipped, which ends in Complete. AssetDownLoad uses
 * Fetch again for one bundle of the list that Compare kept. They share `progress` and the public
 * counters, and a failed routine ends in GiveUp without moving the state on.
 */
#include "assets/BundleUpdate.h"

#include <algorithm>
#include <cerrno>

#include "assets/InstalledBundles.h"
#include "assets/UpdatePlan.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/network/HttpRequest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Job.h"
#include "foundation/TavikConverter.h"

namespace {

using ManageState = BundleUpdate::ManageState;

// 1,048,576 bytes. A download of exactly this size still starts without a question.
constexpr int64_t kMobileDataAllowance = 1 << 20;
// Counted over the whole of one Download and not for each bundle: six failures are retried, and
// the seventh ends it.
constexpr int kRetriesPerRun = 6;

// What the update knows during one run of the app.
struct Progress {
    std::string bundleDownUrl;
    std::vector<BundleDownInfo> downList;  // to fetch now
    std::vector<BundleDownInfo> dlcList;   // the whole of the last patch list
    int64_t downloadCompleteSize = 0;
    int64_t nowDownSize = 0;
    int damagedOnDisk = 0;
    bool diskFull = false;  // a write failed for want of room
} progress;

// Whether the write that just failed on this thread failed for want of room, which the player can make.
bool FailedForRoom() {
    // errno belongs to the thread and to its latest failure, so this has to run before another
    // call can overwrite it.
    const bool full = Files::IsFull(errno);
    progress.diskFull = progress.diskFull || full;
    return full;
}

// Writes downloaded bundles on a worker, one at a time, and then their version files, since each write waits for the
// disk; a version is recorded only when its file is whole.
class BundleWriter {
public:
    bool Busy() const { return fileWriteTask && !fileWriteTask->Done(); }

    void Begin(const BundleDownInfo& written, Bytes content) {
        entry = written;
        // The paths and the version are worked out here, on the calling thread, and captured by
        // value, so the worker touches neither `entry` nor the table of versions.
        fileWriteTask.emplace([file = InstalledBundles::FileOf(entry.pathName), content = std::move(content),
                               versionFile = InstalledBundles::VersionFileOf(entry.pathName), version = entry.version] {
            const bool written =
                Files::Write(file, content) && InstalledBundles::WriteVersionFile(versionFile, version);
            return written ? 0 : errno;
        });
    }

    // False when the last write failed.
    bool Finish() {
        if (!fileWriteTask) return true;
        const int error = fileWriteTask->Take();
        // Once the result is taken the task is dropped, so a second Finish without a new Begin
        // returns true.
        fileWriteTask.reset();
        if (error == 0) {
            InstalledBundles::Record(entry.pathName, entry.version);
            return true;
        }
        // The write failed on the worker, which has an errno of its own. Copying the value here
        // lets FailedForRoom read it on this thread.
        errno = error;
        return false;
    }

private:
    BundleDownInfo entry;
    std::optional<Job<int>> fileWriteTask;  // the errno of a failed write, 0 once written
};

void Start(Routine routine) {
    Routine::Run(BundleUpdate::MB, std::move(routine));
}

void GiveUp(std::string_view reason) {
    Log::Warning("The bundle update failed: {}", reason);
    if (!BundleUpdate::UpdataStateBad) return BundleUpdate::ApplicationQuit();
    Call(BundleUpdate::UpdataStateBad, [](bool) { BundleUpdate::ApplicationQuit(); });
}

std::vector<BundleDownInfo> ReadShippedList() {
    const std::string text = Files::ReadText(BundleUpdate::shippedFolder / AssetNames::kPatchListName).value_or("");
    const size_t lineEnd = text.find('\n');
    // A list without a line end has no body. Like a missing file or a malformed body, it counts as
    // an app that ships no bundles.
    if (lineEnd == std::string::npos) return {};
    return PatchList::ParseBody(text.substr(lineEnd + 1)).value_or(std::vector<BundleDownInfo>());
}

bool IsIntact(const HttpRequest& request, const BundleDownInfo& entry) {
    if (!request.Succeeded()) return false;
    // The hook is called for a body that arrived with the wrong checksum, and not for a request
    // that failed.
    if (PatchList::Checksum(request.Body()) == entry.hash) return true;
    Call(BundleUpdate::DownLoadCheckSumError);
    return false;
}

Routine Download() {
    BundleUpdate::state = ManageState::Download;
    BundleUpdate::DownCompleteCount = 0;
    BundleWriter writer;
    std::string failure;
    // DownCompleteCount is also the index of the next bundle. A failed attempt leaves it as it is,
    // so the same bundle is requested again.
    for (int failures = 0; failure.empty() && BundleUpdate::DownCompleteCount < BundleUpdate::DownAllCount();) {
        const BundleDownInfo entry = progress.downList[BundleUpdate::DownCompleteCount];
        // The two parts are joined as they are, with no separator put between them.
        HttpRequest request(progress.bundleDownUrl + entry.PathNameHaveExtention());
        // Waits for this transfer and for the write of the bundle before it. One bundle can thus
        // be written while the next arrives, but two writes never overlap.
        while (!request.IsDone() || writer.Busy()) {
            co_await NextFrame();
            progress.nowDownSize = static_cast<int64_t>(request.BytesReceived());
        }
        // Cleared before the entry's full size is added below; otherwise DownloadCompleteSize
        // would count this bundle twice.
        progress.nowDownSize = 0;

        // This is the outcome of the previous bundle's write. It must be taken before Begin
        // replaces the task and the entry that Finish records.
        if (!writer.Finish()) {
            failure = FailedForRoom() ? "the disk is full" : "a bundle could not be written";
        } else if (IsIntact(request, entry)) {
            writer.Begin(entry, request.TakeBody());
            progress.downloadCompleteSize += entry.size;
            // The bundle counts as complete once it is handed to the writer. Whether the write
            // succeeded shows at the next Finish, here or after the loop.
            ++BundleUpdate::DownCompleteCount;
        } else if (++failures > kRetriesPerRun) {
            failure = request.Succeeded() ? "wrong checksum" : request.Error();
        }
    }

    while (writer.Busy()) co_await NextFrame();
    // The last bundle's write is still open when the loop ends. If a write failed inside the loop,
    // its task is already gone, so Finish returns true and the first reason stands.
    if (!writer.Finish()) failure = FailedForRoom() ? "the disk is full" : "a bundle could not be written";
    if (!failure.empty()) co_return GiveUp(failure);
    progress.downList.clear();
    co_await NextFrame();
    BundleUpdate::state = ManageState::StreamCheck;
}

// Starts the download, unless it is a large one over mobile data and the player declines.
void Fetch(std::vector<BundleDownInfo> entries, const Action& started, const Action& declined) {
    progress.downList = std::move(entries);
    BundleUpdate::ResetDownloadCompleteSize();
    BundleUpdate::DownloadFullSize = 0;
    for (const BundleDownInfo& entry : progress.downList) BundleUpdate::DownloadFullSize += entry.size;

    // Captures copies, because the hook that asks the player may answer long after Fetch has
    // returned.
    const BundleUpdate::Answer proceed = [started, declined](bool agreed) {
        if (agreed) Start(Download());
        Call(agreed ? started : declined);
    };
    if (!Device::Info().onMobileData || BundleUpdate::DownloadFullSize <= kMobileDataAllowance) return proceed(true);
    if (BundleUpdate::Wifi_Advice) return Call(BundleUpdate::Wifi_Advice, BundleUpdate::DownloadFullSize, proceed);
    // A large download over mobile data is not started unasked. Neither `started` nor `declined`
    // is called on this path.
    Log::Error("_Wifi_Advice == null");
    GiveUp("nobody can ask about mobile data");
}

// An installed file that the lists take for whole, and the checksum that they give it.
struct Claimed {
    std::string name;
    std::filesystem::path file;
    uint32_t hash = 0;
};

// Those of the entries that are installed at the version listed: the patch list's first, then the shipped ones.
std::vector<Claimed> ClaimedWhole(const std::vector<BundleDownInfo>& listed,
                                  const std::vector<BundleDownInfo>& shipped) {
    std::vector<Claimed> claimed;
    // The order decides whose checksum counts when both lists give the installed version. With
    // version 3 installed, 4 listed and 3 shipped, the patch list's entry is passed over and the
    // shipped one supplies the checksum.
    for (const std::vector<BundleDownInfo>* list : {&listed, &shipped}) {
        for (const BundleDownInfo& entry : *list) {
            if (InstalledBundles::VersionOf(entry.pathName) != entry.version ||
                std::ranges::find(claimed, entry.pathName, &Claimed::name) != claimed.end()) {
                continue;
            }
            claimed.push_back({entry.pathName, InstalledBundles::FileOf(entry.pathName), entry.hash});
        }
    }
    return claimed;
}

// A disk or another program may have spoiled a file after it was installed. Such a file is set aside and forgotten,
// so that this start fetches it, or installs it from the app, again.
Routine ForgetDamaged(std::vector<Claimed> claimed) {
    // The worker reads whole files, and gets its own copy of the claims for that. Changes to the
    // table and to `progress` wait until it is done and happen on this thread.
    Job<std::vector<std::string>> checking([claimed = std::move(claimed)] {
        std::vector<std::string> damaged;
        for (const Claimed& entry : claimed) {
            const std::optional<Bytes> content = Files::Read(entry.file);
            // A file that can't be read counts as damaged, just like one with the wrong checksum.
            if (content && PatchList::Checksum(*content) == entry.hash) continue;
            const std::optional<std::filesystem::path> aside = Files::SetAside(entry.file);
            Log::Error("The installed bundle {} is damaged: it is kept in {}, and is fetched again.",
                       entry.file.string(), aside ? aside->filename().string() : "no other file");
            damaged.push_back(entry.name);
        }
        return damaged;
    });
    while (!checking.Done()) co_await NextFrame();
    for (const std::string& name : checking.Take()) {
        // From here VersionOf gives none for the bundle, so InstallAllShipped no longer takes it
        // for installed.
        InstalledBundles::Remove(name);
        ++progress.damagedOnDisk;
    }
}

// The body is taken by value so that the coroutine owns it: the string behind UpdateCheck's
// reference may be gone after the first wait.
Routine Compare(std::string body) {
    InstalledBundles::LoadPathList();
    co_await NextFrame();  // the caller may still be setting its hooks
    const auto listed = PatchList::ParseBody(body);
    if (!listed) co_return GiveUp("the patch list is malformed");
    // Kept for the rest of the run, as AssetDownLoad looks up its bundles here. Until this is set,
    // it finds none.
    progress.dlcList = *listed;

    const std::vector<BundleDownInfo> shipped = ReadShippedList();
    // Has to finish before the plan is made, so that the plan is not based on files that turn out
    // to be spoiled.
    co_await ForgetDamaged(ClaimedWhole(*listed, shipped));
    const int language = BundleUpdate::GetLangaugeIdx ? BundleUpdate::GetLangaugeIdx() : 0;
    UpdatePlan plan = UpdatePlan::Compare(*listed, shipped, language);
    // These bundles go before the download begins, even if the player then declines it.
    for (const std::string& name : plan.remove) InstalledBundles::Remove(name);
    if (plan.fetch.empty()) {
        BundleUpdate::state = ManageState::StreamCheck;
    } else {
        Fetch(std::move(plan.fetch), nullptr, BundleUpdate::ApplicationQuit);
    }
}

bool InstallShipped(const BundleDownInfo& entry) {
    // A failed read also ends in FailedForRoom. Clearing errno keeps a "disk full" left by an
    // earlier call from being taken for the cause.
    errno = 0;
    const std::optional<Bytes> content = Files::Read(BundleUpdate::shippedFolder / entry.PathNameHaveExtention());
    // The order matters: the version is recorded after the bundle's file is written, so a failed
    // write leaves no new version behind.
    return content && Files::Write(InstalledBundles::FileOf(entry.pathName), *content) &&
           InstalledBundles::SavePathList(entry.pathName, entry.version);
}

Routine InstallAllShipped() {
    BundleUpdate::ResetDownloadCompleteSize();
    const std::vector<BundleDownInfo> shipped = ReadShippedList();
    BundleUpdate::DownloadFullSize = std::ssize(shipped);
    for (const BundleDownInfo& entry : shipped) {
        const std::optional<int> installed = InstalledBundles::VersionOf(entry.pathName);
        // An installed version that is equal or newer stays: 5 is not replaced by a shipped 4,
        // while 3 is.
        if (!installed || *installed < entry.version) {
            if (!InstallShipped(entry)) {
                co_return GiveUp(FailedForRoom() ? "the disk is full" : "a shipped bundle could not be installed");
            }
            co_await NextFrame();
        }
        // Bundles that needed no work count too, so the gauge still reaches its full size.
        ++progress.downloadCompleteSize;
    }
    BundleUpdate::state = ManageState::Complete;
}

std::filesystem::path DefaultShippedFolder() {
    return Resources::Folder() / "shipped";
}

}  // namespace

std::filesystem::path BundleUpdate::shippedFolder = DefaultShippedFolder();

void BundleUpdate::Reset() {
    state = ManageState::Stand;
    MB = nullptr;
    shippedFolder = DefaultShippedFolder();
    dlcSubPath.clear();
    dlcCategoryPath.clear();
    GetLangaugeIdx = nullptr;
    Wifi_Advice = nullptr;
    DownLoadCheckSumError = nullptr;
    UpdataStateBad = nullptr;
    ShowDownLoadPopup = nullptr;
    DownloadFullSize = 0;
    DownCompleteCount = 0;
    progress = {};
    // Drops the table in memory and leaves the files alone; the next lookup reads the version
    // files again.
    InstalledBundles::Forget();
}

PatchHeader BundleUpdate::AnalyticsPatchHeader(std::string_view patchList) {
    return PatchList::ParseHeader(patchList, Device::Info().appVersion);
}

void BundleUpdate::UpdateCheck(const std::string& baseUrl, const std::string& body) {
    // Stored before the check below, so BundleDownUrl gives the latest address even when nothing
    // is compared.
    progress.bundleDownUrl = baseUrl;
    // After Complete a further call compares nothing until Reset puts the state back to Stand.
    if (state == ManageState::Complete) return;
    state = ManageState::Stand;
    Start(Compare(body));
}

void BundleUpdate::LoadStreamingAssets() {
    Start(InstallAllShipped());
}

void BundleUpdate::AssetDownLoad(const std::string& context, const std::string& logicalPath, Action completion) {
    const std::string name = AssetNames::HashedPath(logicalPath);
    const auto entry = std::ranges::find(progress.dlcList, name, &BundleDownInfo::pathName);
    // A bundle that is not in the list, or is installed at the listed version, needs no download,
    // so the completion is called at once.
    if (entry == progress.dlcList.end() || InstalledBundles::VersionOf(name) == entry->version) return Call(completion);
    // When the download starts, the completion goes to the popup hook. When the player declines,
    // neither the hook nor the completion is called.
    Fetch(
        {*entry}, [context, completion = std::move(completion)] { Call(ShowDownLoadPopup, context, completion); },
        nullptr);
}

void BundleUpdate::SetDLCSubPath(const std::string& baseUrl) {
    std::vector<std::string_view> segments = Split(baseUrl, '/');
    // Empty segments come from doubled or trailing slashes. "a/b/c/" leaves a, b and c, which
    // gives the sub path c and the category b; with fewer than two segments both keep their old
    // values.
    std::erase(segments, "");
    if (segments.size() < 2) return;
    dlcSubPath = segments.back();
    dlcCategoryPath = segments[segments.size() - 2];
}

const std::string& BundleUpdate::BundleDownUrl() {
    return progress.bundleDownUrl;
}

const std::filesystem::path& BundleUpdate::DLCPath() {
    return Storage::DataFolder();
}

int BundleUpdate::GetVersion(const std::string& logicalPath) {
    return InstalledBundles::VersionOf(AssetNames::HashedPath(logicalPath)).value_or(-1);
}

void BundleUpdate::ApplicationQuit() {
    Engine::Quit();
}

int BundleUpdate::DamagedOnDisk() {
    return progress.damagedOnDisk;
}

bool BundleUpdate::DiskFull() {
    return progress.diskFull;
}

int64_t BundleUpdate::DownloadCompleteSize() {
    // The finished bundles plus what has arrived of the current one, so the gauge moves during a
    // transfer.
    return progress.downloadCompleteSize + progress.nowDownSize;
}

int BundleUpdate::DownAllCount() {
    return static_cast<int>(progress.downList.size());
}

float BundleUpdate::GetDownFileRate() {
    // The test prevents a division by zero before a size is known. With 3 of 12 bytes fetched the
    // rate is 0.25.
    return DownloadFullSize > 0 ? static_cast<float>(DownloadCompleteSize()) / static_cast<float>(DownloadFullSize) : 0;
}

std::string BundleUpdate::GetFileSize(double bytes) {
    return TavikConverter::GetFileSize(bytes);
}

std::string BundleUpdate::GetDownFileSize() {
    return GetFileSize(static_cast<double>(DownloadCompleteSize())) + "/" +
           GetFileSize(static_cast<double>(DownloadFullSize));
}

void BundleUpdate::ResetDownloadCompleteSize() {
    progress.downloadCompleteSize = 0;
    progress.nowDownSize = 0;
}
