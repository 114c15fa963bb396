/*
 * Owns the single set of services between Open and Close, and gives callbacks back to the game
 * from Update. Later queues a callback; Update first lets the desktop, the link inbox and the
 * analytics do their work, then runs the queue. The accessors throw while the device is not open,
 * whereas Update then does nothing. The references they return hold until Close or the next Open.
 */
#include "engine/device/Device.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/device/AdsService.h"
#include "engine/device/Analytics.h"
#include "engine/device/AppStore.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/LinkInbox.h"
#include "engine/device/Photos.h"
#include "engine/device/PushService.h"
#include "engine/device/RecordingDesktop.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SignInService.h"
#include "engine/device/SystemDesktop.h"
#include "engine/device/Vibrator.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace {

// Members are destroyed from the last to the first, so linkInbox, whose callback refers to
// deepLinks, goes before it.
struct Services {
    DeviceInfo info;
    std::unique_ptr<Desktop> desktop;
    AdsService mainAds;
    AdsService videoAds;
    Analytics analytics;
    AppStore appStore;
    DeepLinks deepLinks;
    Photos photos;
    PushService push;
    ShareSheet shareSheet;
    SignInService signIn;
    Vibrator vibrator;
    std::unique_ptr<LinkInbox> linkInbox;  // links that a second start of the game passes on
    std::vector<std::function<void()>> completions;
};

std::unique_ptr<Services> services;

Services& Current() {
    if (!services) throw std::logic_error("The device is not open");
    return *services;
}

// A guest's account hangs on this identifier, so it comes from the system's entropy and not from the game's seed.
std::string UniqueId() {
    const std::filesystem::path file = Storage::DataFolder() / "device-id";
    std::string id = Files::ReadText(file).value_or("");
    // An identifier stored by an earlier run is kept; an empty file counts as none and is written
    // anew.
    if (!id.empty()) return id;
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so the identifier has 32 characters even when a
    // draw is small.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // An identifier that can't be stored stops the opening, since the next run would make a
    // different one.
    if (!Files::WriteText(file, id, Files::kOwnerOnly)) {
        if (errno == ENOSPC) throw Files::Full("Can't write " + file.string() + ": " + std::strerror(errno));
        throw Files::Unwritable(file, std::strerror(errno), false);
    }
    return id;
}

std::string Model() {
    utsname system{};
    // Gives, for example, "Linux x86_64".
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Desktop";
}

}  // namespace

std::string SystemLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the search goes on to the next.
        if (value && *value) return value;
    }
    return {};
}

namespace {

// A game that can't listen still takes the link that it was started with. One whose folder others could change does
// not start: the links of the starts after it would be theirs.
void ListenForLinks(Services& opened) {
    try {
        // The callback keeps a reference to the services, which stay at one address on the heap
        // until they are closed or replaced.
        opened.linkInbox = std::make_unique<LinkInbox>(
            Storage::RuntimeFolder(), [&opened](const std::string& link) { opened.deepLinks.Deliver(link); });
    } catch (const LinkInbox::Exposed&) {
        // This handler stands before the general one, so that the exception leaves Open instead of
        // becoming a warning.
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Links opened while the game runs will not reach it. {}", error.what());
    }
}

}  // namespace

SystemLanguage LanguageOfLocale(const std::string& locale) {
    // Cuts off the encoding, the modifier and further entries of a list: "ja_JP.UTF-8" gives the
    // name "ja_JP" and the language "ja", and "en_US:ko" counts as English.
    const std::string name = locale.substr(0, locale.find_first_of(".:@"));
    const std::string language = name.substr(0, name.find('_'));
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "en") return SystemLanguage::English;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "vi") return SystemLanguage::Vietnamese;
    // Chinese is told apart by territory, so the whole name is compared; "zh_CN" and a bare "zh"
    // give Other.
    if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Other;
}

void Device::Open(const Options& options) {
    services = std::make_unique<Services>();
    services->info = {.appVersion = APP_VERSION, .buildId = APP_BUILD_ID, .uniqueId = UniqueId(), .model = Model()};
    if (options.hasDesktop) {
        services->info.language = LanguageOfLocale(SystemLocale());
        services->desktop = std::make_unique<SystemDesktop>();
        ListenForLinks(*services);
    } else {
        // Without a desktop, the language keeps its default whatever the machine's locale, and no
        // link inbox is opened.
        services->desktop = std::make_unique<RecordingDesktop>();
    }
    services->analytics.url = options.analyticsUrl;
    // Built on the stored identifier, so the identity stays the same from run to run.
    if (options.offersTestIdentity) services->signIn.testIdentity = "test-" + services->info.uniqueId;
}

void Device::Close() {
    // Completions still in the queue are dropped without being run.
    services.reset();
}

void Device::Update() {
    if (!services) return;
    services->desktop->Update();
    if (services->linkInbox) services->linkInbox->Update();
    services->analytics.Update();
    // The queue is taken out before it runs. A completion that calls Later adds to the fresh list,
    // which waits for the next Update; adding to the list being walked could move its elements
    // under the loop. One that throws a std::exception is logged, and the rest still run.
    for (const auto& completion : std::exchange(services->completions, {})) Guarded(completion);
}

void Device::Later(std::function<void()> completion) {
    // An empty callback is ignored, even while the device is not open.
    if (completion) Current().completions.push_back(std::move(completion));
}

DeviceInfo& Device::Info() {
    // Not a copy: what a caller changes here is what later callers read.
    return Current().info;
}

Desktop& Device::GetDesktop() {
    return *Current().desktop;
}

AdsService& Device::MainAds() {
    return Current().mainAds;
}

AdsService& Device::VideoAds() {
    // Separate from MainAds, so a flag or a placeholder set on one does not affect the other.
    return Current().videoAds;
}

Analytics& Device::GetAnalytics() {
    return Current().analytics;
}

AppStore& Device::GetAppStore() {
    return Current().appStore;
}

DeepLinks& Device::GetDeepLinks() {
    // The link inbox delivers to this same object, where links wait until the game listens.
    return Current().deepLinks;
}

Photos& Device::GetPhotos() {
    return Current().photos;
}

PushService& Device::GetPush() {
    return Current().push;
}

ShareSheet& Device::GetShareSheet() {
    return Current().shareSheet;
}

SignInService& Device::GetSignIn() {
    return Current().signIn;
}

Vibrator& Device::GetVibrator() {
    return Current().vibrator;
}
