// What the journeys of tests/journeys/social cannot see or arrange.
#include <httplib.h>

#include "data/DataMgr.h"
#include "engine/device/RecordingDesktop.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "foundation/Deployment.h"
#include "lobby/bars/QFMainTab.h"
#include "meta/friends/FriendSearchBar.h"
#include "meta/friends/Pop_FriendList.h"
#include "meta/notices/Banners.h"
#include "meta/notices/Pop_Notice_Banner.h"
#include "meta/settings/Pop_SubMenu.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Finder.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

using testing::ElementsAre;

namespace {

class SocialTest : public ClientTest {
protected:
    void SetUp() override { Play("lobby"); }
};

TEST(FriendSearchTest, NamesWhatIsWrongWithAText) {
    // A "#" is accepted between other characters but not at the end, while a space is refused
    // between them too. Eight Hangul syllables pass and nine letters do not, so characters are
    // counted and not bytes. A null key means that nothing is wrong, and EXPECT_STREQ tells it
    // apart from an empty string.
    const std::pair<const char*, const char*> cases[] = {{"", "_friends_search_empty"},
                                                         {"ab#", "_friends_search_spchar"},
                                                         {"a b", "_friends_search_spchar"},
                                                         {"a", "_friends_search_check_count"},
                                                         {"abcdefghi", "_friends_search_check_count"},
                                                         {"a#b", nullptr},
                                                         {"뜨개질하는사람들", nullptr}};
    for (const auto& [text, key] : cases) EXPECT_STREQ(FriendSearchBar::ProblemWith(text), key) << text;
}

TEST(BannerTest, IsDueFromItsOpeningToItsClosingTimeInUtcPlusNine) {
    // The times are read as UTC+9, so 12:00 on the banner is 03:00 in UTC.
    const Banner banner{.openDateTime = "20260314110000", .closeDateTime = "20260314120000"};
    const int64_t closesMs = 1773457200000;  // 2026-03-14T03:00:00Z
    // The banner opens one hour before it closes. Both ends belong to the period: it is due at the
    // very millisecond of each and not one millisecond outside.
    EXPECT_FALSE(Banners::IsDue(banner, closesMs - Define::hourToMs - 1));
    EXPECT_TRUE(Banners::IsDue(banner, closesMs - Define::hourToMs));
    EXPECT_TRUE(Banners::IsDue(banner, closesMs));
    EXPECT_FALSE(Banners::IsDue(banner, closesMs + 1));
    // A banner without times has no limits and is due.
    EXPECT_TRUE(Banners::IsDue({}, closesMs));

    // The first text has the wrong form and the second names a month 13. A time that cannot be
    // read makes the banner not due, instead of counting as no limit.
    for (const Banner& broken : {Banner{.openDateTime = "2026-03-14"}, Banner{.closeDateTime = "20261314120000"}}) {
        EXPECT_FALSE(Banners::IsDue(broken, closesMs)) << broken.openDateTime << broken.closeDateTime;
        // Taking the errors also empties the list, so each turn finds just its own.
        EXPECT_EQ(TakeLoggedErrors().size(), 1U);
    }
}

TEST_F(SocialTest, BannersLeadOnlyToWebPagesKnownScenesAndRealPages) {
    const auto follow = [&](LinkType type, const char* path) {
        Banners::Follow({.linkType = type, .path = path}, *UIMgr::Instance->subMenu.Get());
        Play("run 1");
    };
    follow(LinkType::URL, "file:///etc/passwd");
    follow(LinkType::URL, "https://example.org/news");
    // The file address was followed first and has left no entry: it never reached the desktop.
    EXPECT_THAT(RecordingDesktop::Get().launched, ElementsAre("https://example.org/news"));

    follow(LinkType::SCENE, "../samples/Parts");
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");

    // The valid tab goes first, so that a cursor still at 3 shows that the three bad paths were
    // ignored. Had they run first, there would be no known position to compare with.
    follow(LinkType::TAB, "3");
    for (const char* path : {"5", "-1", "two"}) follow(LinkType::TAB, path);
    EXPECT_EQ(UIMgr::MainTab->CursorIndex(), 3);
}

TEST_F(SocialTest, ABannerToASceneLeavesNothingOfTheEntryChainBehind) {
    const auto tapBannerTo = [&](const char* scene) {
        // One set with one banner, so that tapping it leads straight to the scene and no other set
        // is waiting.
        UserInfo::bannerDatas = {{true, {{.linkType = LinkType::SCENE, .name = "shop", .path = scene}}}};
        Pop_Notice_Banner::Present(0);
        Play("tap Pop_Notice_Banner/banner\nrun 1\ngone Pop_Notice_Banner\ngone Pop_Notice");
        EXPECT_EQ(Scenes::ActiveName(), scene);
    };
    // Going from Lobby to Lobby does not change the scene's name. The reference, which turns false
    // when the old manager is destroyed, shows that the scene really was loaded anew.
    const Ref<UIMgr> firstLobby = UIMgr::Instance;
    tapBannerTo("Lobby");
    EXPECT_FALSE(firstLobby);
    // A popup left over from the chain would stand in the way of this tap.
    Play("tap stage_1\nsee Pop_StageReady\nback");

    tapBannerTo("Title");
    Play("lobby\nserver agrees");
}

TEST_F(SocialTest, TheEntryChainPassesOverStoppedAndEmptySets) {
    const auto setOf = [](const char* name, const char* closeDateTime = "") {
        return BannerData{true, {{.name = name, .closeDateTime = closeDateTime}}};
    };
    // Set 0 is shown, set 1 is stopped below, the one banner of set 2 closed in 2020, and set 3 is
    // shown. The captions therefore go from the shop straight to the battles.
    UserInfo::bannerDatas = {setOf("shop"), setOf("frame"), setOf("frame", "20200101000000"), setOf("battles")};
    // One flag for each set, in the same order as bannerDatas.
    UserInfo::localData.eventStopDatas = {false, true, false, false};
    UserInfo::noticeCheck = true;

    Pop_Notice_Banner::Present(0);
    // The toggle on set 0 stops that set and moves on. The back key leaves set 3 without stopping
    // it, and the notice popup, the last of the chain, is then stopped by its own toggle.
    Play(R"(see Pop_Notice_Banner/caption Fresh offers in the shop every day
            tap Pop_Notice_Banner/toggle_show
            see Pop_Notice_Banner/caption Race other knitters in a battle
            back
            tap Pop_Notice/toggle_show
            run 1)");
    EXPECT_FALSE(UIMgr::Instance->HasPopup());

    // Reading the data back from storage shows that the choices were saved and not just changed in
    // memory. Set 0 has joined set 1 as stopped.
    UserInfo::LoadLocalData();
    EXPECT_THAT(UserInfo::localData.eventStopDatas, ElementsAre(true, true, false, false));
    EXPECT_TRUE(UserInfo::localData.noticeStop);
}

TEST_F(SocialTest, MissionsOpenWhateverBecomesOfTheProgressReport) {
    // When the report is refused or lost the popup opens with the old progress. When the answer is
    // merely late, it opens with the new one.
    const std::pair<const char*, const char*> cases[] = {{"server refuse MissionProgress 9", "0/100"},
                                                         {"server drop MissionProgress", "0/100"},
                                                         {"server delay MissionProgress 2", "7/100"}};
    for (const auto& [fault, progress] : cases) {
        SCOPED_TRACE(fault);
        // Each of the three rounds reports 7, yet the last shows 7/100 and not 21/100, so the
        // failed rounds have not been added.
        DataMgr::AchieveCheck(AchievementType::LINE_SUCCESS, 0, 7, true);
        Play(
            fmt::format("{}\ntap btnQuest\nsee Pop_Achievement/\"{}\"\ntap Pop_Achievement/btnClose", fault, progress));
    }
}

TEST_F(SocialTest, ARefusedConsentIsUndone) {
    // The refusal covers one request: the news switch falls back to off, and the consent to offers
    // after it goes through.
    Play(R"(tap btnSubMenu
            tap btnSetting
            server refuse PushInfo 9
            tap tggNnws_On
            run 1
            see tggNnws_On/whenOff
            tap tggAd_On
            see SystemUI/pfToast 2026-03-14 You agreed to receive offers.)");
    // The switches are read back from storage, so a refused consent that had been saved anyway
    // would show here.
    UserInfo::LoadLocalData();
    EXPECT_FALSE(UserInfo::localData.newsNotice);
    EXPECT_TRUE(UserInfo::localData.adsNotice);
    // The first entry belongs to the news, which were refused, and the second to the offers, which
    // were agreed to.
    EXPECT_THAT(UserInfo::pushDatas, ElementsAre(UserInfo::kPushRefused, testing::Gt(0)));
}

TEST_F(SocialTest, RefusalsThatTheFriendsAndTheMailboxDoNotExplainLeaveThemAsTheyWere) {
    // Both layers have to exist, as their children are counted without a null check. A loading
    // screen left behind would also block the player, so it is checked too.
    const auto nothingShown = [] {
        EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0);
        EXPECT_EQ(drive::FindVisible("popupLayer")->ChildCount(), 0);
        EXPECT_FALSE(SystemUI::IsLoading());
    };
    Play(R"(tap btnSubMenu
            tap btnFriends
            tap btnFriendRequestTab
            server refuse FriendAction 31
            tap Angora/btnRequestAccept
            run 1
            see Angora/btnRequestAccept)");
    nothingShown();
    // Two mails are put in the mailbox, so that taking one and taking all can both be tried.
    Play(
        "back\nrun 1\nserver mail 30001 3\nserver mail 20001 500\ntap btnSubMenu\ntap btnMail\nserver refuse "
        "MailRewardReceive 31");
    Play("tap reciveBtn\nrun 1");
    nothingShown();
    // The first refusal is used up, so another is needed for the button that takes all. The mails'
    // own buttons must still be there afterwards.
    Play("server refuse MailRewardReceive 31\ntap reciveAllBtn\nrun 1\nsee reciveBtn");
    nothingShown();
}

TEST_F(SocialTest, TakeAllIsGreyedWhileTheMailboxHoldsNothingItCouldTake) {
    // The greyed look is a shared material, so comparing the material is enough.
    const auto takeAllGreyed = [] {
        return drive::FindVisible("reciveAllBtn")->Get<Image>()->material == Material::Grey();
    };
    Play("tap btnSubMenu\ntap btnMail\nsee reciveBtn\nrun 1");
    EXPECT_FALSE(takeAllGreyed());
    Play("tap reciveBtn\ntap-through Pop_Reward\nsee Pop_Mail/emptyNote");
    EXPECT_TRUE(takeAllGreyed());
    // The greyed button still reacts to a tap, and says why there is nothing to take.
    Play("tap reciveAllBtn\nsee SystemUI/descript There is no mail that can be taken all at once.");
}

TEST_F(SocialTest, AnOldListThatIsRefusedLeavesNoRowsAndSaysNothing) {
    // After a run of 31 the lists are old enough to be asked for again. The refusal hits the list
    // of requests, so its rows are missing, while the friends' list that is asked for next is
    // shown as usual.
    Play(R"(tap btnSubMenu
            tap btnFriends
            see Pop_Friends/Mohair
            run 31
            server refuse FriendList 9
            tap btnFriendRequestTab
            run 1
            gone Pop_Friends/Angora
            tap btnFriendListTab
            run 1
            see Pop_Friends/Mohair)");
    // This time the list of requests is loaded first, so the refusal hits the friends' list. The
    // note for an empty list must stay away too, because a refused list does not mean that there
    // are no friends.
    Play(R"(run 31
            tap btnFriendRequestTab
            run 1
            server refuse FriendList 9
            tap btnFriendListTab
            run 1
            gone Pop_Friends/Mohair
            gone Pop_Friends/emptyNote
            gone SystemUI/pfToast)");
}

TEST_F(SocialTest, TheSubMenuStaysUntilThePopupItLeadsToIsThere) {
    const PopupBase& menu = *UIMgr::Instance->subMenu.Get();
    for (const char* button : {"btnNotice", "btnBanner"}) {
        SCOPED_TRACE(button);
        Play(fmt::format("tap btnSubMenu\ntap {}", button));
        // Checked right after the tap, with no time run in between: the menu must still be open,
        // or the player would see the bare lobby for a moment.
        EXPECT_TRUE(menu.IsOpen());
        Play("run 0.5");
        EXPECT_FALSE(menu.IsOpen());
        // Closes the popup that was opened, so that the next button can be reached from the lobby.
        Play("back\nrun 1");
    }
}

TEST_F(SocialTest, NoticesWithoutATitleAreToldUntilTheyAreSeen) {
    const auto toldAfterCheck = [this] {
        // The alarm is cleared first, so that the value returned comes from this check and not
        // from an earlier one.
        UIMgr::Instance->SetAlarm("notice", false);
        UIMgr::Instance->LobbyCheck();
        Play("run 1");
        return UIMgr::Instance->alarms.IsOn("notice");
    };
    // With just the common texts loaded, the notice title has no translation and its key stands in
    // for it.
    DataMgr::ClearLangauge();
    DataMgr::LoadCommonString(DataMgr::GetLngIdx(), Language::kCommonFile, true);
    EXPECT_TRUE(toldAfterCheck());
    // Storing the key as the title last seen makes the two equal, so the notice no longer counts
    // as new.
    UserInfo::localData.noticeTitle = "_notice_title";  // as the notice popup leaves it then
    EXPECT_FALSE(toldAfterCheck());
    // The tables are shared, so the full texts must be back before another test reads them.
    DataMgr::InitLangaugeTable();
}

// No button leads nowhere: the local servers answer each page, in the language that the player reads.
TEST_F(SocialTest, TheSettingsAndTheForumOpenPagesInThePlayersLanguage) {
    Play(R"(tap btnSubMenu
            tap btnSetting
            tap btn_help
            tap btn_enquiry
            tap btn_use_of
            tap Pop_Setting/btnClose
            tap btnSubMenu
            tap btnNotice
            tap Pop_Notice/btn_caffe
            run 1
            gone "This page is not available here.")");
    // The address ends with a slash, and both substr calls below rely on it.
    const std::string pages = Deployment::Current().webPageUrl;
    const std::vector<std::string>& launched = RecordingDesktop::Get().launched;
    EXPECT_THAT(launched, ElementsAre(pages + "?page_id=1730&lang=en", pages + "?page_id=1776&lang=en",
                                      pages + "?page_id=2085&lang=en", pages + "forum?lang=en"));

    httplib::Client http(pages.substr(0, pages.size() - 1));
    for (const std::string& url : launched) {
        const auto response = http.Get(url.substr(pages.size() - 1));
        // The response is empty when the connection fails, so the test has to stop before it reads
        // the status.
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(response->status, 200) << url;
        EXPECT_THAT(response->body, testing::HasSubstr("<html lang=\"en\">")) << url;
    }
}

// Servers restarted where only the page port was taken say so in their file, and the next page opens there.
TEST_F(SocialTest, APageServerThatMovedAloneIsFollowed) {
    const Deployment servers = Deployment::Current();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "deployment.json";
    // Names the file in which the game looks for servers that have moved. At this point the file
    // does not exist yet.
    Deployment::SetCurrent(servers, file);
    // A copy in which only the two page addresses change, so the game servers are still found
    // where they were.
    Deployment moved = servers;
    moved.webPageUrl = "http://127.0.0.1:9/";
    moved.forumWorldwideUrl = "http://127.0.0.1:9/forum";
    moved.Save(file);
    Play(R"(tap btnSubMenu
            tap btnSetting
            tap btn_help
            tap Pop_Setting/btnClose
            tap btnSubMenu
            tap btnNotice
            tap Pop_Notice/btn_caffe)");
    // Puts the real servers back without the file, which disappears together with its temporary
    // folder.
    Deployment::SetCurrent(servers);
    EXPECT_THAT(RecordingDesktop::Get().launched,
                ElementsAre("http://127.0.0.1:9/?page_id=1730&lang=en", "http://127.0.0.1:9/forum?lang=en"));
}

// Without a browser the same pages are read inside the game, in the player's language.
TEST_F(SocialTest, APageThatNoBrowserCanShowIsReadInTheGame) {
    // Has to be set before the first link is tapped, so that the page goes to the popup and not to
    // the desktop.
    RecordingDesktop::Get().hasBrowser = false;
    Play(R"(tap btnSubMenu
            tap btnNotice
            tap Pop_Notice/btn_caffe
            see Pop_WebPage/txtTitle "Forum"
            tap Pop_WebPage/btnClose
            gone Pop_WebPage
            tap Pop_Notice/btnClose
            tap btnSubMenu
            tap btnSetting
            tap btn_help
            see Pop_WebPage/txtTitle "How to play"
            see Pop_WebPage/text_page
            tap Pop_WebPage/btnClose
            tap btn_enquiry
            see Pop_WebPage/txtTitle "Contact us"
            gone "This page is not available here.")");
}

TEST_F(SocialTest, AVolumeAtTheLeftEndIsStoredAsOff) {
    // The drag goes far enough to run into the left end, so the music volume can be compared
    // exactly. The effects volume depends on where the tap lands on its slider, hence the
    // tolerance below.
    Play(R"(tap btnSubMenu
            tap btnSetting
            drag bgm/slider -200 0
            see bgm/soundOff
            tap sfx/slider
            see sfx/soundOn
            tap Pop_Setting/btnClose
            gone Pop_Setting)");
    // Checked after the popup is gone, and from storage, so the test covers saving as well as the
    // sliders.
    UserInfo::LoadLocalData();
    EXPECT_EQ(UserInfo::localData.bgmVolume, -80);
    EXPECT_NEAR(UserInfo::localData.sfxVolume, -20, 0.5);
}

TEST_F(SocialTest, TheMapsFriendListShowsOnlyThoseItWasLastGiven) {
    // The list is handed over before the popup opens, as the rows are made from the friends last
    // given.
    const auto show = [](const std::vector<FriendData>& friends) {
        UIMgr::Instance->friendList->SetFriendList(friends);
        UIMgr::Instance->friendList->Open();
    };
    show(UserInfo::friendDatas);
    Play("see Pop_FriendList/txtUsername[2] Mohair\nback\ngone Pop_FriendList");
    // One friend after at least three: row 1 must be gone, and row 0 must lead to Stranger and not
    // to the friend who stood there before.
    show({{.uuid = "gone", .nickname = "Stranger", .yarnId = 5}});
    Play(R"(gone Pop_FriendList/txtUsername[1]
            tap Pop_FriendList/portrait
            see Pop_FriendDetail/txtUsername Name: Stranger)");
}

// The menu of a row stands beside it and points at it, so that the player still sees whose menu it is.
TEST_F(SocialTest, ARowsMenuLeavesTheRowInSightAndStaysInThePopup) {
    Play("tap btnSubMenu\ntap btnFriends\nsee Pop_Friends/Purl");
    // The popup stays where it is during the loop, so its frame is measured once. Row and menu are
    // measured anew for each name.
    const Rect popup = drive::FindVisible("Pop_Friends")->WorldRect();
    for (const char* name : {"Bobbin", "Mohair", "Purl"}) {
        SCOPED_TRACE(name);
        Play(fmt::format("tap Pop_Friends/{}/txtUserName\nsee tooltipMenu", name));
        const Rect row = drive::FindVisible(fmt::format("Pop_Friends/{}", name))->WorldRect();
        const Rect menu = drive::FindVisible("tooltipMenu")->WorldRect();
        EXPECT_FALSE(menu.Overlaps(row));
        // Just the top and bottom edges are compared; the menu may reach past the popup's sides.
        EXPECT_TRUE(menu.min.y >= popup.min.y && menu.max.y <= popup.max.y);
        // A tap away from the menu closes it, so that the next round cannot measure the old one.
        Play("tap-at 0 480\ngone tooltipMenu");
    }
}

}  // namespace
