// Keeps one rewarded ad a placement loaded on each of the two services, which take turns in showing them.
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/device/AdsService.h"

class RewardedAds : public Object {
public:
    struct Wish {
        std::string key;
        Action callBack;
        Action skippedCallBack;
        Action noAdCallBack;  // for a caller that waits with its input off: no ad could be shown
    };

    RewardedAds();

    // Once their service is ready.
    void LoadMainAds();
    void LoadVideoAds();

    void Show(Wish wish);

private:
    enum class AdType { Main, Video };
    enum class VideoAdState { None, Loading, Loaded };
    struct AdContent {
        VideoAdState videoState = VideoAdState::None;
        bool mainLoaded = false;
    };

    void LoadMainAd(const std::string& key);
    void LoadVideoAd(const std::string& key);
    bool ShowMainAd(const std::string& key);
    bool ShowVideoAd(const std::string& key);
    void OnMainAdEnded(const std::string& key, AdResult result);
    void OnVideoAdEnded(const std::string& key, AdResult result);
    void AdNone();
    void Reward();
    void Skip();
    void GiveInputBack();
    void AdRewardCancel();
    void CheckMaxAdViewCount();
    static int GetMaxCount(AdType type);

    std::map<std::string, AdContent> rewardedAds;
    Wish pending;
    AdType currentAdType = AdType::Main;
    int rewardAdViewCount = 0;  // since the current service took over
};
