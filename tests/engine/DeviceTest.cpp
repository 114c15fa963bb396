#include <gmock/gmock.h>

#include "engine/device/AdsService.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/device/RecordingDesktop.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SignInService.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "tests/support/PlatformTest.h"

using testing::ElementsAre;
using testing::EndsWith;

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OnlyTheLocalServersGetATestIdentityAndItOutlastsARestart) {
    const auto signIn = [this] {
        std::optional<SignInResult> result;
        Device::GetSignIn().SignIn([&](const SignInResult& answer) { result = answer; });
        EXPECT_FALSE(result);
        Step(2);
        return result.value();
    };
    const SignInResult first = signIn();
    EXPECT_EQ(first.status, SignInResult::Status::Succeeded);
    Restart();
    EXPECT_EQ(signIn().idToken, first.idToken);

    Deployment other = Deployment::Development();
    other.isLocal = false;
    Deployment::SetCurrent(other);
    Restart();
    EXPECT_EQ(signIn().status, SignInResult::Status::Failed);
}

TEST_F(DeviceTest, AnAdEndsOnceAndFailsWhenNothingCanShowIt) {
    AdsService& ads = Device::MainAds();
    std::vector<AdResult> results;
    const auto note = [&](AdResult result) { results.push_back(result); };
    ads.Show(AdKind::Rewarded, "unit", note);
    ads.showPlaceholder = [](AdKind, const AdsService::Ended& end) {
        end(AdResult::Skipped);
        end(AdResult::Completed);
    };
    ads.Show(AdKind::Rewarded, "unit", note);
    ads.Show(AdKind::Interstitial, "unit", note);
    Step(2);
    EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Skipped, AdResult::Failed));
}

TEST_F(DeviceTest, ALinkWaitsForItsListener) {
    std::vector<std::string> links;
    Device::GetDeepLinks().Deliver("tasselkin://?code=1");
    Step(2);
    Device::GetDeepLinks().Listen([&](const std::string& url) { links.push_back(url); });
    Step();
    EXPECT_THAT(links, ElementsAre("tasselkin://?code=1"));
}

TEST_F(DeviceTest, TheDesktopOpensOnlyWebPagesAndTheGamesOwnFiles) {
    RecordingDesktop& desktop = RecordingDesktop::Get();
    EXPECT_FALSE(desktop.OpenUrl("file:///bin/sh"));
    EXPECT_TRUE(desktop.OpenUrl("https://example.com/"));
    Device::GetShareSheet().Share({.subject = "Look", .url = "https://example.com/"});
    Device::GetPhotos().SaveToAlbum(AsBytes("png"), "My album", "a.png");
    Device::GetPhotos().SaveToAlbum(AsBytes("png"), "..", "escaped.png");
    DiskQueue::Finish();  // where the album's pictures are saved
    EXPECT_TRUE(desktop.ShowFile(home.path / "pictures/My album"));
    EXPECT_THAT(desktop.launched, ElementsAre("https://example.com/", EndsWith("/pictures/My%20album")));
    EXPECT_EQ(desktop.Clipboard(), "Look\nhttps://example.com/");
    EXPECT_EQ(Files::ReadText(home.path / "pictures/My album/a.png"), "png");
    EXPECT_FALSE(Files::Exists(home.path / "escaped.png"));
}

TEST_F(DeviceTest, APictureSavedUnderANameThatIsTakenKeepsTheOneBeforeIt) {
    std::vector<std::string> saved;
    for (const std::string content : {"first", "second", "second", "third"}) {
        Device::GetPhotos().SaveToAlbum(AsBytes(content), "Album", "screen_12-00-00.png",
                                        [&](bool isSaved, const std::filesystem::path& file) {
                                            EXPECT_TRUE(isSaved);
                                            saved.push_back(file.filename().string());
                                        });
    }
    Step();
    // The same picture twice (saved, then shared) is kept once.
    EXPECT_THAT(saved, ElementsAre("screen_12-00-00.png", "screen_12-00-00-2.png", "screen_12-00-00-2.png",
                                   "screen_12-00-00-3.png"));
    const std::filesystem::path album = home.path / "pictures/Album";
    EXPECT_EQ(Files::ReadText(album / "screen_12-00-00.png"), "first");
    EXPECT_EQ(Files::ReadText(album / "screen_12-00-00-2.png"), "second");
    EXPECT_EQ(Files::ReadText(album / "screen_12-00-00-3.png"), "third");
    EXPECT_THAT(Files::Below(album), testing::SizeIs(3));
}

TEST(Device, TheLanguageFollowsTheLocale) {
    EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), SystemLanguage::Korean);
    EXPECT_EQ(LanguageOfLocale("zh_TW:en"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("zh_CN.UTF-8"), SystemLanguage::Other);
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Other);
}
