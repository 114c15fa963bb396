/*
 * Drives AdMgr against two scripted ad services and checks which service shows an ad, which
 * callbacks run and what the player is told. Ask gathers the callbacks as words in answers,
 * EndAdsAtOnce notes the services in shown, and the analytics hook fills events. AdMgr decides by
 * turns, so the number of requests made so far in a test determines which service is next.
 */
#include "data/Define.h"
#include "engine/device/AdsService.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/time/Time.h"
#include "meta/ads/AdMgr.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The services are scripted before the title makes the manager.
class AdMgrTest : public ClientTest {
protected:
    // Keeps the latest parameters of an event under its name; an event sent twice overwrites its
    // first entry.
    AdMgrTest() {
        Device::GetAnalytics().onEvent = [this](const std::string& name, const Analytics::Parameters& parameters) {
            events[name] = parameters;
        };
    }
    // The hook holds a pointer to this fixture, and the device is reached from outside it, so the
    // hook must be gone before the fixture is.
    ~AdMgrTest() override { Device::GetAnalytics().onEvent = nullptr; }

    void Ask() {
        AdMgr::ShowRewardAd(
            Define::AD_KEY_REWARD_YARN, [this] { answers += "reward "; }, [this] { answers += "none "; });
    }
    // Has each service end its ads at once, and note that it showed one.
    void EndAdsAtOnce(AdResult main, AdResult video) {
        // Builds a show function for one service. It calls end before it returns, so the manager
        // gets the result while it is still inside its own request to show the ad.
        const auto ending = [this](const char* service, AdResult result) {
            return [this, service, result](AdKind, const AdsService::Ended& end) {
                shown.emplace_back(service);
                end(result);
            };
        };
        Device::MainAds().showPlaceholder = ending("main", main);
        Device::VideoAds().showPlaceholder = ending("video", video);
    }
    // The short run after a request gives its callbacks time to arrive before the next request is
    // made.
    void AskAndWait(int times) {
        for (int i = 0; i < times; ++i) {
            Ask();
            Play("run 0.2");
        }
    }
    static bool ShowsNoAdToast() { return drive::FindVisible("\"No ad is ready right now.\"") != nullptr; }

    std::string answers;
    std::vector<std::string> shown;
    std::map<std::string, Analytics::Parameters> events;
};

TEST_F(AdMgrTest, AWatchedAdRewardsAndEveryCloseOfTheFirstServiceSkips) {
    Play("lobby");
    Ask();
    Play("see AdPlaceholder\nback\ngone AdPlaceholder\nrun 4\ngone pfPopup");
    // One watched ad runs both callbacks here, first the reward and then the skip, and it does not
    // count as closed early.
    EXPECT_EQ(answers, "reward none ");
    EXPECT_FALSE(events.contains("ad_reward_closed"));

    Ask();
    Play("tap AdPlaceholder/btnSkip\nrun 4");
    // The answers add up over the test: the skipped ad has added just one more "none ".
    EXPECT_EQ(answers, "reward none none ");
    EXPECT_TRUE(events.contains("ad_reward_closed"));
}

TEST_F(AdMgrTest, TheServicesTakeTurnsAndStandInForEachOther) {
    Play("lobby");
    EndAdsAtOnce(AdResult::Completed, AdResult::Completed);
    AskAndWait(5);
    // Three turns go to the first service and the fourth to the second, then the round starts
    // again.
    EXPECT_THAT(shown, ElementsAre("main", "main", "main", "video", "main"));

    shown.clear();
    answers.clear();
    // The sixth request is the first service's turn. It fails, and the second shows its ad within
    // the same request.
    EndAdsAtOnce(AdResult::Failed, AdResult::Completed);
    AskAndWait(1);
    EXPECT_THAT(shown, ElementsAre("main", "video"));
    // An ad completed by the second service gives the reward without the "none " that follows it
    // for the first.
    EXPECT_EQ(answers, "reward ");
}

TEST_F(AdMgrTest, AMissingAdIsToldAndRunsNoCallbackButGivesAWaitingCallerItsInputBack) {
    Device::VideoAds().hasRewarded = false;
    Play("lobby");
    EndAdsAtOnce(AdResult::Completed, AdResult::Completed);
    AskAndWait(3);
    EXPECT_FALSE(ShowsNoAdToast());
    AskAndWait(1);  // the second service's turn: it has none, and the first stands in
    EXPECT_TRUE(ShowsNoAdToast());
    // All four requests showed an ad, so the toast appears even though the first service has stood
    // in.
    EXPECT_EQ(shown.size(), 4u);

    // Lets the earlier toast pass, so that the check below can find only a new one.
    Play("run 2");
    answers.clear();
    Device::MainAds().hasRewarded = false;
    int inputBack = 0;
    // The last callback is separate from the two answers: with no ad at all it runs once and the
    // others stay silent.
    AdMgr::ShowRewardAd(
        Define::AD_KEY_REWARD_YARN, [this] { answers += "reward "; }, [this] { answers += "none "; },
        [&inputBack] { ++inputBack; });
    Play("run 0.2");
    EXPECT_TRUE(ShowsNoAdToast());
    EXPECT_EQ(answers, "");
    EXPECT_EQ(inputBack, 1);
}

TEST_F(AdMgrTest, AFailedShowOfTheSecondServiceKeepsItsAdForTheNextRequest) {
    Play("lobby");
    EndAdsAtOnce(AdResult::Completed, AdResult::Failed);
    AskAndWait(4);  // the fourth is the second service's turn
    EXPECT_THAT(shown, ElementsAre("main", "main", "main", "video"));
    // The failed fourth request adds no word, and the first service does not stand in for it.
    EXPECT_EQ(answers, "reward none reward none reward none ");
    EXPECT_FALSE(ShowsNoAdToast());

    EndAdsAtOnce(AdResult::Completed, AdResult::Completed);
    AskAndWait(1);
    // The fifth request would be the first service's turn after a success; after the failure it
    // goes to the second again.
    EXPECT_THAT(shown, ElementsAre("main", "main", "main", "video", "video"));
    EXPECT_EQ(answers, "reward none reward none reward none reward ");
}

TEST_F(AdMgrTest, AnInterstitialReportsItsWholeLength) {
    Device::MainAds().hasInterstitial = true;
    Play("lobby");
    AdMgr::ShowPopupAd();
    // The skip is in milliseconds, and the event reports it as 75 whole seconds in text.
    Time::Skip(75'000);
    Play("tap AdPlaceholder/btnSkip\nrun 0.2");
    EXPECT_THAT(events["ad_popup_closed"], Contains(Pair("watchSeconds", "75")));
}

TEST_F(AdMgrTest, TheSecondBannerStandsInUnlessThePlayerIsFreeOfAds) {
    Device::VideoAds().hasBanner = true;
    Play("lobby");
    EXPECT_EQ(AdMgr::ShowBanner(true), 88);
    EXPECT_TRUE(Device::VideoAds().IsBannerShown());

    // The banner is taken down first, so that the last check shows that ShowBanner has not brought
    // it back.
    AdMgr::HideBanner();
    UserInfo::AddItem(MakeItem(ItemID::AdClear, 1));
    EXPECT_EQ(AdMgr::ShowBanner(true), 0);
    EXPECT_FALSE(Device::VideoAds().IsBannerShown());
}

}  // namespace
