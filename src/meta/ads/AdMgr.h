// The one place where the client shows advertising, from two services. It lasts for the whole run and never talks to
// the game server: granting a reward is the caller's business. Callbacks outlive screens, so capture a Ref.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class BannerAds;
class PopupAds;
class RewardedAds;

class AdMgr : public Component {
public:
    AdMgr();
    ~AdMgr() override;

    // Made on first use, when it starts to load its ads.
    static AdMgr* Instance();

    // The key is one of Define's AD_KEY_REWARD_*. The first callback runs once the reward is earned; the second when
    // an ad ends without one, and also after a rewarded ad of the first service. When no ad can be shown the player is
    // told and neither runs, only `noAdCallBack`, for a caller that waits. A new request takes the place of a pending
    // one.
    static void ShowRewardAd(const std::string& key, Action callBack, Action skippedCallBack = {},
                             Action noAdCallBack = {});

    // Returns the height to keep free for it, in canvas units.
    static float ShowBanner(bool isBottom);
    static void HideBanner();
    // The screen that the banner's reports name.
    static inline std::string bannerScreen;
    static void SetBannerEventKey(std::string screen) { bannerScreen = std::move(screen); }

    // Shows the interstitial if one is loaded.
    static void ShowPopupAd();

    // Whether the player may watch another of the shop's ads of that id today.
    static bool AdMaxChek(int shopId);
    static bool AdMaxChek(int shopId, int& now, int& max);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMainAdsReady();
    void OnVideoAdsReady(bool succeeded);

    static inline Ref<AdMgr> instance;

    std::unique_ptr<RewardedAds> rewarded;
    std::unique_ptr<BannerAds> banners;
    std::unique_ptr<PopupAds> popups;
};
