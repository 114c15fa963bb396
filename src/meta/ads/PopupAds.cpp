/*
 * Moves one interstitial through the states requested, loaded and failed. Only a loaded one is
 * shown, and its close requests the next, so a call made while one is loading or on screen does
 * nothing.
 */
#include "meta/ads/PopupAds.h"

#include "data/Define.h"
#include "engine/core/Event.h"
#include "engine/device/AdsService.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "meta/ads/AdReports.h"
#include "ui/system/AnalyticsEvents.h"

void PopupAds::LoadPopupAd() {
    interstitialState = InterstitialState::RequestLoad;
    const auto onLoaded = [this](bool loaded) {
        interstitialState = loaded ? InterstitialState::CompleteLoad : InterstitialState::FaieldLoad;
    };
    Device::MainAds().Load(AdKind::Interstitial, AdReports::UnitOf(Define::AD_KEY_POPUP_COMMON),
                           WhileAlive(this, onLoaded));
}

void PopupAds::ShowPopupAd() {
    if (interstitialState == InterstitialState::FaieldLoad) return LoadPopupAd();
    if (interstitialState != InterstitialState::CompleteLoad) return;

    // Set before the ad is shown, so that a second call while it is up stops at the check above.
    interstitialState = InterstitialState::RequestLoad;
    const int64_t adShownDate = Time::UnixMs();
    AnalyticsEvents::AE_AdPopupShownEvent(AdReports::LocalDateTime(adShownDate));
    // The result is not looked at: after a failed show, too, the next ad is loaded. The start time
    // is captured by value, so it belongs to this ad alone.
    const auto onClosed = [this, adShownDate](AdResult) {
        AnalyticsEvents::AE_AdPopupClosedEvent(AdReports::LocalDateTime(Time::UnixMs()),
                                               AdReports::SecondsSince(adShownDate));
        LoadPopupAd();
    };
    Device::MainAds().Show(AdKind::Interstitial, AdReports::UnitOf(Define::AD_KEY_POPUP_COMMON),
                           WhileAlive(this, onClosed));
}
