// The services of a phone, as far as a desktop has them. Every request completes, always in a later frame, and none
// claims what it did not do. Tests script a service through its public fields; Open makes them all anew.
#pragma once

#include <functional>
#include <string>

class AdsService;
class Analytics;
class AppStore;
class DeepLinks;
class Desktop;
class Photos;
class PushService;
class ShareSheet;
class SignInService;
class Vibrator;

enum class SystemLanguage { Korean, English, ChineseTraditional, Japanese, Vietnamese, Other };

struct DeviceInfo {
    std::string appVersion;
    std::string buildId;
    std::string uniqueId;  // made at the first start and kept in the data folder
    std::string model;
    std::string advertisingId;  // a desktop has none
    SystemLanguage language = SystemLanguage::English;
    bool onMobileData = false;
};

class Device {
public:
    struct Options {
        bool hasDesktop = false;          // otherwise a RecordingDesktop stands in: no browser, dialog or clipboard
        bool offersTestIdentity = false;  // otherwise sign-in is unavailable
        std::string analyticsUrl;         // empty: events go nowhere
    };

    // Needs the Storage to be open.
    static void Open(const Options& options);
    // Completions that are still waiting are dropped.
    static void Close();
    // Runs the completions that were queued before this call. Once a frame.
    static void Update();
    // Queues a completion for the next Update.
    static void Later(std::function<void()> completion);
    // The same for a callback, which may be empty, and its result.
    template <class... Parameters, class... Results>
    static void Complete(std::function<void(Parameters...)> callback, const Results&... results) {
        if (callback) Later([callback = std::move(callback), results...] { callback(results...); });
    }

    static DeviceInfo& Info();
    static Desktop& GetDesktop();  // web pages and the clipboard
    static AdsService& MainAds();
    static AdsService& VideoAds();
    static Analytics& GetAnalytics();
    static AppStore& GetAppStore();
    static DeepLinks& GetDeepLinks();
    static Photos& GetPhotos();
    static PushService& GetPush();
    static ShareSheet& GetShareSheet();
    static SignInService& GetSignIn();
    static Vibrator& GetVibrator();
};

// The locale that the environment names for messages, such as "zh_TW.UTF-8"; empty when none is named.
std::string SystemLocale();
// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(const std::string& locale);
