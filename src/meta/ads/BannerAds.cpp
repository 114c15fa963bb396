/*
 * Loads a banner from each service and shows the main one unless its load has failed, in which
 * case the video service's takes over. Show returns 0 when it has no banner to offer. isShowAd
 * keeps the latest wish, because the video banner's callback can come after Hide.
 */
#include "meta/ads/BannerAds.h"

#include "data/Define.h"
#include "engine/device/AdsService.h"
#include "engine/device/Device.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "meta/ads/AdMgr.h"
#include "meta/ads/AdReports.h"
#include "ui/system/AnalyticsEvents.h"

namespace {
constexpr float kVideoBannerHeight = 88;
}

void BannerAds::LoadMain() {
    hasBannerView = true;
    AdsService& service = Device::MainAds();
    service.Load(AdKind::Banner, AdReports::UnitOf(Define::AD_KEY_BANNER_COMMON),
                 WhileAlive(this, [this](bool loaded) { mainBanner = loaded; }));
    service.onBannerOpened = WhileAlive(this, [this] {
        adShownDate = Time::UnixMs();
        AnalyticsEvents::AE_AdBannerShownEvent(AdMgr::bannerScreen, AdReports::LocalDateTime(adShownDate));
    });
    service.onBannerClosed = WhileAlive(this, [this] {
        AnalyticsEvents::AE_AdBannerClosedEvent(AdReports::LocalDateTime(Time::UnixMs()),
                                                AdReports::SecondsSince(adShownDate));
    });
}

void BannerAds::LoadVideo() {
    Device::VideoAds().Load(AdKind::Banner, Define::AD_KEY_BANNER_COMMON,
                            WhileAlive(this, [this](bool loaded) { isFirstBanner = loaded; }));
}

float BannerAds::Show(bool isBottom) {
    isShowAd = true;
    const float inset = Screen::safeArea.min.y * Screen::kCanvasSize.y;
    if (mainBanner) {
        // mainBanner starts as true, so before LoadMain this gives 0 instead of turning to the
        // video banner.
        if (!hasBannerView) return 0;
        Device::MainAds().ShowBanner(isBottom);
        const float unitsPerPixel = Screen::kCanvasSize.y / static_cast<float>(Screen::resolution.y);
        // The height comes in pixels: on a canvas 1280 high and a screen of 2560, 200 pixels are
        // 100 units, and an inset of 40 leaves 60 to keep free.
        return std::max(0.f, Device::MainAds().bannerHeight * unitsPerPixel - inset);
    }
    if (!isFirstBanner) return 0;  // screens would keep a gap for a banner that never comes
    Device::VideoAds().ShowBanner(isBottom, WhileAlive(this, [this] {
                                      if (!isShowAd) Hide();
                                  }));
    return kVideoBannerHeight - inset;
}

void BannerAds::Hide() {
    isShowAd = false;
    // Both are hidden without asking which was shown, since mainBanner may have changed after
    // Show.
    Device::MainAds().HideBanner();
    Device::VideoAds().HideBanner();
}
