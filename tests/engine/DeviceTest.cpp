/*
 * Checks the device services as the game uses them: sign-in, ads, deep links, sharing, photos, the
 * picture chooser and the language of the locale. Where a service answers through a callback, the
 * callback notes what it was given, and the test compares the notes after Step has let frames
 * pass. Saved pictures are looked for under the fixture's home folder, and what would be opened
 * outside the game is read back from RecordingDesktop. The chooser test works with a SystemDesktop
 * of its own and so calls its Update by hand.
 */
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/device/AdsService.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/device/RecordingDesktop.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SignInService.h"
#include "engine/device/SystemDesktop.h"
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
        // The answer may not come from inside SignIn itself. It has to come within the two steps,
        // as value() throws on an empty result.
        EXPECT_FALSE(result);
        Step(2);
        return result.value();
    };
    const SignInResult first = signIn();
    EXPECT_EQ(first.status, SignInResult::Status::Succeeded);
    Restart();
    EXPECT_EQ(signIn().idToken, first.idToken);

    // The copy differs from the development deployment in isLocal alone, so the failure after the
    // restart can come from nothing else.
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
    // Ends the same ad twice. Each Show may add one result only, so Skipped is noted and the later
    // Completed is dropped.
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
    // Nobody listens yet, and two frames pass before somebody does: the link has to be held until
    // then.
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
    // Taken literally, this album would lead from pictures back up to the home folder, which is
    // where the last check looks for the file.
    Device::GetPhotos().SaveToAlbum(AsBytes("png"), "..", "escaped.png");
    DiskQueue::Finish();  // where the album's pictures are saved
    EXPECT_TRUE(desktop.ShowFile(home.path / "pictures/My album"));
    // The refused file address left no entry, and the folder's space is escaped as %20.
    EXPECT_THAT(desktop.launched, ElementsAre("https://example.com/", EndsWith("/pictures/My%20album")));
    EXPECT_EQ(desktop.Clipboard(), "Look\nhttps://example.com/");
    EXPECT_EQ(Files::ReadText(home.path / "pictures/My album/a.png"), "png");
    EXPECT_FALSE(Files::Exists(home.path / "escaped.png"));
}

TEST_F(DeviceTest, APictureSavedUnderANameThatIsTakenKeepsTheOneBeforeIt) {
    std::vector<std::string> saved;
    // The first save takes the plain name and the second gets -2. The repeated content finds its
    // own bytes under -2 and is given that name again, so "third" gets -3: four answers, three
    // files.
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

// Sets an environment variable, or unsets it, until the end of the scope.
class EnvironmentVariable {
public:
    // A null value unsets the variable. The old value is copied, as setenv may overwrite what
    // getenv points to. The name is kept as a bare pointer and has to outlive the object.
    EnvironmentVariable(const char* name, const char* value) : name(name) {
        if (const char* was = std::getenv(name)) before = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    // Empty if the variable was not set, so that it is unset again at the end and not left as an
    // empty string.
    std::optional<std::string> before;
};

// The chooser is a stand-in on the path that behaves as the desktop's does: in a locale that it cannot load, it reads
// no title that is not ASCII and ends at once with 255; otherwise it answers as the row says.
TEST_F(DeviceTest, TheChooserShowsInAnyLocaleAndSaysWhenItCouldNotShowItself) {
    struct Case {
        const char* answer;
        std::string chosen;  // "unshown": the chooser never showed itself
    };
    // Printed output is the chosen path, and exit 1 gives an empty one. Exit 255 and death by a
    // signal both count as not shown; $$ is the script's own process.
    const Case cases[] = {
        {"echo /photos/ảnh.png", "/photos/ảnh.png"},
        {"exit 1", ""},
        {"exit 255", "unshown"},
        {"kill -9 $$", "unshown"},
    };
    // Both take precedence over LANG, which would have no effect if either stayed set.
    const EnvironmentVariable all("LC_ALL", nullptr), type("LC_CTYPE", nullptr);
    const EnvironmentVariable language("LANG", "vi_VN.UTF-8");  // which this machine has not installed
    // The test's folder comes first, so its zenity is found before an installed one; the rest
    // stays for the locale command that the script runs.
    const std::string path = (home.path / "bin").string() + ":" + std::getenv("PATH");
    const EnvironmentVariable bin("PATH", path.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Files::WriteText(home.path / "bin" / "zenity", fmt::format(R"sh(#!/bin/sh
case "$(locale charmap 2>/dev/null)" in
UTF-8) ;;
*) case "$*" in *[!\ -~]*) exit 255 ;; esac ;;
esac
{}
)sh",
                                                                   c.answer));
        std::filesystem::permissions(home.path / "bin" / "zenity", std::filesystem::perms::owner_all);

        SystemDesktop desktop;
        std::optional<std::string> chosen;
        ASSERT_TRUE(desktop.ChoosePicture(
            "Chọn ảnh", [&](const std::filesystem::path& file) { chosen = file.string(); },
            [&] { chosen = "unshown"; }));
        // Waits ten seconds or a little more at most. An empty path ends the wait too, since the
        // optional then holds a value.
        for (int frame = 0; frame < 1000 && !chosen; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            desktop.Update();
            Step();
        }
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(Device, TheLanguageFollowsTheLocale) {
    EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), SystemLanguage::Korean);
    // Of a list of languages the first decides.
    EXPECT_EQ(LanguageOfLocale("zh_TW:en"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("zh_CN.UTF-8"), SystemLanguage::Other);
    // Begins with "ko" and yet is not Korean: the whole language code has to match, not its first
    // two letters.
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Other);
}
