/*
 * Sets up both ad services and passes each request on to the helper for rewarded, banner or popup
 * ads. Making the instance starts the initialisation, and the first loads on each service wait for
 * its ready callback. Requests that come earlier are still passed on, and the helpers' own state
 * decides what happens to them.
 */
#include "meta/ads/AdMgr.h"

#include "data/Define.h"
#include "data/ItemID.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "foundation/Deployment.h"
#include "meta/ads/AdPlaceholder.h"
#include "meta/ads/BannerAds.h"
#include "meta/ads/PopupAds.h"
#include "meta/ads/RewardedAds.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

AdMgr::AdMgr()
    : rewarded(std::make_unique<RewardedAds>()),
      banners(std::make_unique<BannerAds>()),
      popups(std::make_unique<PopupAds>()) {}

// Defined here, where the three helper types are complete, because unique_ptr needs that to delete
// them and the header only declares their names.
AdMgr::~AdMgr() = default;

AdMgr* AdMgr::Instance() {
    if (!instance) {
        Node* own = Scenes::Root().AddChild("AdMgr");
        own->FillParent();
        Scenes::KeepAcrossScenes(own);
        instance = own->Add<AdMgr>();
    }
    return instance;
}

void AdMgr::OnCreate() {
    NWMgr::OnGotoTitle.Add(this, HideBanner);
    // Both services share this callback. The card hangs under the manager's own node, which is
    // kept when the scene changes.
    const auto showPlaceholder = WhileAlive(
        this, [this](AdKind kind, AdsService::Ended end) { AdPlaceholder::Show(node, kind, std::move(end)); });
    Device::MainAds().showPlaceholder = showPlaceholder;
    Device::VideoAds().showPlaceholder = showPlaceholder;

    Device::MainAds().Initialize({}, WhileAlive(this, [this](bool) { OnMainAdsReady(); }));
    Device::VideoAds().Initialize(Deployment::Current().videoAdGameId,
                                  WhileAlive(this, [this](bool succeeded) { OnVideoAdsReady(succeeded); }));
}

void AdMgr::OnDestroy() {
    rewarded.reset();
    banners.reset();
    popups.reset();
}

void AdMgr::OnMainAdsReady() {
    banners->LoadMain();
    rewarded->LoadMainAds();
    popups->LoadPopupAd();
}

void AdMgr::OnVideoAdsReady(bool succeeded) {
    if (!succeeded) return SystemUI::Log("The video ads service failed to initialise");
    rewarded->LoadVideoAds();
    banners->LoadVideo();
}

void AdMgr::ShowRewardAd(const std::string& key, Action callBack, Action skippedCallBack, Action noAdCallBack) {
    Instance()->rewarded->Show({key, std::move(callBack), std::move(skippedCallBack), std::move(noAdCallBack)});
}

float AdMgr::ShowBanner(bool isBottom) {
    // For a player who owns AdClear the answer is 0 before Instance() is reached, so this call
    // neither shows a banner nor creates the manager.
    return UserInfo::GetItemCnt(ItemID::AdClear) != 0 ? 0 : Instance()->banners->Show(isBottom);
}

void AdMgr::HideBanner() {
    Instance()->banners->Hide();
}

void AdMgr::ShowPopupAd() {
    Instance()->popups->ShowPopupAd();
}

bool AdMgr::AdMaxChek(int shopId) {
    int now = 0;
    int max = 0;
    return AdMaxChek(shopId, now, max);
}

// Writes now and max whatever the answer is. With a maximum of 3, counts of 0 to 2 pass and 3 does
// not.
bool AdMgr::AdMaxChek(int shopId, int& now, int& max) {
    now = UserInfo::adViewCount[shopId];
    max = Define::adViewMaxCount.at(shopId);
    return now < max;
}
