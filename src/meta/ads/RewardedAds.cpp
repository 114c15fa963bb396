/*
 * Tracks for each placement key what is loaded on the two services, and holds one pending request.
 * Show stores the request, tries the service whose turn it is and then the other. The end of the
 * ad arrives in OnMainAdEnded or OnVideoAdEnded, which see to the next load and run the callbacks.
 * A callback is taken out of the request before it is called, so it runs at most once. The rewards
 * given decide when the services change places.
 */
#include "meta/ads/RewardedAds.h"

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "meta/ads/AdReports.h"
#include "ui/SystemUI.h"
#include "ui/system/AnalyticsEvents.h"

namespace {
constexpr double kCloseReportSeconds = 3;
}

// Fixes the set of keys. The at() calls in the load methods rely on an entry made here, while the
// two show methods answer false for a key that has none.
RewardedAds::RewardedAds() {
    for (const char* key :
         {Define::AD_KEY_REWARD_STORE_ITEM, Define::AD_KEY_REWARD_FURNITURE, Define::AD_KEY_REWARD_YARN,
          Define::AD_KEY_REWARD_STAGE_PLAY, Define::AD_KEY_REWARD_ITEM_CHARGE, Define::AD_KEY_REWARD_CAMPER_RESULT,
          Define::AD_KEY_REWARD_USER_STAGE}) {
        rewardedAds.try_emplace(key);
    }
}

void RewardedAds::LoadMainAds() {
    for (const auto& [key, content] : rewardedAds) LoadMainAd(key);
}

void RewardedAds::LoadVideoAds() {
    for (const auto& [key, content] : rewardedAds) LoadVideoAd(key);
}

void RewardedAds::LoadMainAd(const std::string& key) {
    Device::MainAds().Load(AdKind::Rewarded, AdReports::UnitOf(key),
                           WhileAlive(this, [this, key](bool loaded) { rewardedAds.at(key).mainLoaded = loaded; }));
}

void RewardedAds::LoadVideoAd(const std::string& key) {
    rewardedAds.at(key).videoState = VideoAdState::Loading;
    Device::VideoAds().Load(AdKind::Rewarded, key, WhileAlive(this, [this, key](bool loaded) {
                                if (loaded) rewardedAds.at(key).videoState = VideoAdState::Loaded;
                            }));
}

void RewardedAds::Show(Wish wish) {
    pending = std::move(wish);
    // A copy, so that the key stays valid if a callback replaces the pending request while the
    // show methods still use it.
    const std::string key = pending.key;
    const bool shown =
        currentAdType == AdType::Main ? ShowMainAd(key) || ShowVideoAd(key) : ShowVideoAd(key) || ShowMainAd(key);
    if (!shown) GiveInputBack();
}

bool RewardedAds::ShowMainAd(const std::string& key) {
    const auto content = rewardedAds.find(key);
    // The flag is cleared as it is read, so one loaded ad is shown once; the next load is
    // requested when this ad ends.
    if (content == rewardedAds.end() || !std::exchange(content->second.mainLoaded, false)) return false;
    Device::MainAds().Show(AdKind::Rewarded, AdReports::UnitOf(key),
                           WhileAlive(this, [this, key](AdResult result) { OnMainAdEnded(key, result); }));
    return true;
}

// The toast says so when this service has none, even if the other then stands in.
bool RewardedAds::ShowVideoAd(const std::string& key) {
    const auto content = rewardedAds.find(key);
    if (content == rewardedAds.end() || content->second.videoState != VideoAdState::Loaded) {
        AdNone();
        return false;
    }
    Device::VideoAds().Show(AdKind::Rewarded, key,
                            WhileAlive(this, [this, key](AdResult result) { OnVideoAdEnded(key, result); }));
    return true;
}

// Every close skips, a rewarded one too: the reward has come first.
void RewardedAds::OnMainAdEnded(const std::string& key, AdResult result) {
    // Requested before the callbacks run, so the next load is already under way if one of them
    // asks for another ad.
    LoadMainAd(key);
    if (result == AdResult::Failed) {
        // No callback has been taken yet, so the video can still serve the same request. Its own
        // end then runs them.
        if (!ShowVideoAd(key)) GiveInputBack();
        return;
    }
    result == AdResult::Completed ? Reward() : AdRewardCancel();
    Skip();
}

// A show that failed leaves the ad loaded and the request pending, so that the next request tries it again.
void RewardedAds::OnVideoAdEnded(const std::string& key, AdResult result) {
    if (result == AdResult::Failed) {
        Log::Warning("The rewarded video of {} could not be shown", key);
        return GiveInputBack();
    }
    LoadVideoAd(key);
    result == AdResult::Completed ? Reward() : Skip();
}

void RewardedAds::AdNone() {
    SystemUI::ShowToast(DataMgr::GetString("_ad_none"));
}

void RewardedAds::Reward() {
    if (!pending.callBack) return;
    // Counted before the callback, so that a request made from inside it already goes to the
    // service whose turn it now is.
    CheckMaxAdViewCount();
    Call(std::exchange(pending.callBack, {}));
}

void RewardedAds::Skip() {
    Call(std::exchange(pending.skippedCallBack, {}));
}

void RewardedAds::GiveInputBack() {
    Call(std::exchange(pending.noAdCallBack, {}));
}

void RewardedAds::AdRewardCancel() {
    // The time is put into text now, not when the timer fires, so the event carries the moment of
    // closing and not one three seconds later.
    Timers::After(this, kCloseReportSeconds, [closed = AdReports::LocalDateTime(Time::UnixMs())] {
        AnalyticsEvents::AE_AdRewardCloseEvent(closed);
    });
}

// With limits of 3 for Main and 2 for Video, the third reward hands over to Video and the second
// one there hands back. If the other service's limit is 0, the current one stays and its count
// starts again.
void RewardedAds::CheckMaxAdViewCount() {
    if (++rewardAdViewCount < GetMaxCount(currentAdType)) return;
    rewardAdViewCount = 0;
    const AdType next = currentAdType == AdType::Main ? AdType::Video : AdType::Main;
    if (GetMaxCount(next) > 0) currentAdType = next;
}

int RewardedAds::GetMaxCount(AdType type) {
    return type == AdType::Main ? DataMgr::RuleData.firstAdViewCount : DataMgr::RuleData.secondAdViewCount;
}
