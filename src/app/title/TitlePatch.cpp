#include "app/title/TitlePatch.h"

#include "app/title/StartupFiles.h"
#include "assets/AssetManager.h"
#include "assets/InstalledBundles.h"
#include "assets/WebRequestCertificate.h"
#include "data/DataMgr.h"
#include "engine/core/Resources.h"
#include "engine/device/AppStore.h"
#include "engine/network/HttpRequest.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "foundation/Deployment.h"
#include "meta/ads/AdMgr.h"
#include "net/AfterFadeIn.h"
#include "net/NWMgr.h"
#include "net/upkeep/MovedServers.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(TitlePatch);

namespace {

using State = AssetManager::ManageState;

constexpr int kFirstSdkWithInAppUpdate = 5;

// A certificate that was not valid at this computer's time says more of its clock than of the update, and files that
// were spoiled on the disk more than the network.
void ShowPatchFailed(bool clockDoubted = false) {
    if (AfterFadeIn::Held()) return AfterFadeIn::Run([clockDoubted] { ShowPatchFailed(clockDoubted); });
    const bool full = AssetManager::DiskFull();
    if (!clockDoubted && !full && AssetManager::DamagedOnDisk() == 0 && MovedServers::Follow()) return;
    const char* key = clockDoubted                        ? "_info_clock_wrong"
                      : full                              ? "_home_disk_full"
                      : AssetManager::DamagedOnDisk() > 0 ? "_info_patch_damaged"
                                                          : "_info_patch_failed";
    // The words for a full disk, as at a start that can't open its data, name the folder that needs room.
    const SystemPopup::PopupSetting setting{.content = Format(DataMgr::GetString(key), Storage::DataFolder().string()),
                                            .immediatelyClose = false,
                                            .isBackGroundClose = false};
    SystemUI::ShowPopup(setting, [](SystemPopup::Answer) { NWMgr::ApplicationQuit(); });
}

void AskAboutMobileData(int64_t bytes, AssetManager::Answer answer) {
    const std::string size = AssetManager::GetFileSize(static_cast<double>(bytes));
    SystemUI::ShowPopup(
        Format(DataMgr::GetString("_request_wifi"), size), SystemPopup::Type::OkCancel,
        [answer = std::move(answer)](SystemPopup::Answer given) { answer(given == SystemPopup::Answer::Ok); });
}

void ShowTryLater(const std::string& reason = {}) {
    SystemUI::ShowPopup(DataMgr::GetString("_please_nexttime") + (reason.empty() ? "" : "\r\n" + reason));
}

void UpdateApp() {
    if (Device::GetAppStore().sdkLevel < kFirstSdkWithInAppUpdate) return NWMgr::GoToClientUpdate();

    Device::GetAppStore().RequestUpdateInfo([](const UpdateInfo& info) {
        if (!info.error.empty()) {
            ShowTryLater(info.error);
        } else if (!info.returned) {
            ShowTryLater("null");
        } else if (info.availability == UpdateAvailability::UpdateAvailable) {
            Device::GetAppStore().StartImmediateUpdate([] { ShowTryLater(); });
        } else if (info.availability == UpdateAvailability::UpdateInProgress) {
            ShowTryLater();
        } else {
            ShowTryLater(NameOf(info.availability));
        }
    });
}

// Content from outside may be malformed, which the asset library reports by throwing.
template <class Work>
bool TryContent(Work work) {
    try {
        work();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The published content is unusable: {}", error.what());
        ShowPatchFailed();
        return false;
    }
}

}  // namespace

Routine TitlePatch::PatchAnalysis() {
    WebRequestCertificate::SSL = AsText(Resources::Read("ssl").value_or(Bytes()));
    co_await FindContentServer();

    co_await Fetch(StartupFiles::MaintenanceUrl(NWMgr::cdn_url, Deployment::Current()));
    const std::optional<std::string> maintenance = std::exchange(fetched, std::nullopt);
    const bool underMaintenance = maintenance && !maintenance->empty();
    // The bundles are compared once in a run, not at each return to the title.
    const bool comparing = AssetManager::state == State::Stand;
    const std::string patchListUrl = NWMgr::cdn_url + AssetManager::kPatchListName;
    AssetManager::MB = NWMgr::Instance();
    bool begun = false;
    if (comparing && !underMaintenance) {
        co_await Fetch(patchListUrl);
        begun = BeginUpdateAhead();
    }

    // The files are fetched while the title fades in; what they lead to is shown once it has. Where they lead to no
    // question, a returning player's update or none at all, the tables are loaded behind the fade too.
    const bool quiet = !underMaintenance && (!comparing || begun);
    if (!quiet) co_await Until([this] { return revealed; });
    if (underMaintenance) {
        co_await ShowMaintenance(*maintenance);
        if (!SystemUI::DebugOn()) co_return NWMgr::ApplicationQuit();
        if (comparing) co_await Fetch(patchListUrl);
    }

    if (comparing && !begun) {
        if (!BeginUpdate()) co_return;
    }
    co_await FollowUpdate();

    if (!TryContent(AssetManager::Init)) co_return;
    DataMgr::Instance();
    AdMgr::Instance();
    DataMgr::InitLangaugeTable();
    succeeded = true;
}

Routine TitlePatch::Fetch(std::string url) {
    const HttpRequest request(url);
    while (!request.IsDone()) co_await NextFrame();
    fetched = request.Succeeded() ? std::optional(request.Text()) : std::nullopt;
    clockDoubted = clockDoubted || request.FailedOnCertificateDates();
}

Routine TitlePatch::FindContentServer() {
    co_await Fetch(Deployment::Current().cdnByPassUrl);
    if (const auto redirected = StartupFiles::RedirectedCdn(fetched.value_or(""), Device::Info().appVersion)) {
        NWMgr::cdn_url = *redirected;
    }
    AssetManager::SetDLCSubPath(NWMgr::cdn_url);
}

Routine TitlePatch::ShowMaintenance(std::string notice) {
    const auto text = StartupFiles::MaintenanceText(notice, DataMgr::GetLngIdx());
    co_await SystemUI::AwaitPopup(text.value_or(DataMgr::GetString("_checking_server")));
}

// A returning player's update, the few bundles that changed since the last start, is compared and fetched while the
// title fades in, where the patch list asks nothing of the player; a question or a failure that comes of it waits
// until the title is shown. A first start's, which the player follows on the gauge, and anything else are left to
// BeginUpdate.
bool TitlePatch::BeginUpdateAhead() {
    if (!fetched) return false;
    InstalledBundles::LoadPathList();
    if (InstalledBundles::Names().empty()) return false;
    try {
        if (AssetManager::AnalyticsPatchHeader(*fetched).updateNeeded) return false;
    } catch (const std::runtime_error&) {
        return false;
    }
    return BeginUpdate();
}

Routine TitlePatch::OnceRevealed(std::function<void()> tell) {
    co_await Until([this] { return revealed; });
    tell();
}

bool TitlePatch::BeginUpdate() {
    if (!fetched) {
        ShowPatchFailed(clockDoubted);
        return false;
    }
    PatchHeader header;
    if (!TryContent([&] { header = AssetManager::AnalyticsPatchHeader(*fetched); })) return false;

    if (header.servers) StartupFiles::SetIpPort(NWMgr::iP_Port, *header.servers);
    if (header.updateNeeded) {
        UpdateApp();
        return false;
    }
    AssetManager::Wifi_Advice = WhileAlive(this, [this](int64_t bytes, AssetManager::Answer answer) {
        Start(OnceRevealed([bytes, answer = std::move(answer)] { AskAboutMobileData(bytes, answer); }));
    });
    AssetManager::UpdataStateBad =
        WhileAlive(this, [this](const AssetManager::Answer&) { Start(OnceRevealed([] { ShowPatchFailed(); })); });
    AssetManager::UpdateCheck(NWMgr::cdn_url, header.body);
    return true;
}

Routine TitlePatch::FollowUpdate() {
    while (AssetManager::state == State::Stand) co_await NextFrame();
    while (AssetManager::state == State::Download) {
        if (revealed) RefreshGauge();
        co_await NextFrame();
    }
    gauge->ClearText();

    AssetManager::LoadStreamingAssets();
    while (AssetManager::state == State::StreamCheck) {
        if (gauge->ActiveSelf()) RefreshGauge();
        co_await NextFrame();
    }
    gauge->SetActive(false);
}

void TitlePatch::RefreshGauge() {
    const auto size = [](int64_t bytes) { return AssetManager::GetFileSize(static_cast<double>(bytes)); };
    gauge->Show(AssetManager::GetDownFileRate(), Format("Check ({0}/{1})", size(AssetManager::DownloadCompleteSize()),
                                                        size(AssetManager::DownloadFullSize)));
}
