#include <map>
#include <set>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "app/title/StartupFiles.h"
#include "assets/AssetNames.h"
#include "data/Language.h"
#include "engine/device/AppStore.h"
#include "engine/device/Device.h"
#include "engine/device/SignInService.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "foundation/Deployment.h"
#include "local_servers/content/ContentServer.h"
#include "local_servers/wire/Network.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/ServersTest.h"
#include "tests/support/WebServer.h"
#include "tools/drive/Finder.h"
#include "tools/drive/ServerStep.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

TEST(StartupFilesTest, TheRedirectionTakesTheFirstExactVersion) {
    const char* file = R"({"list": [{"key": "1.02.0", "value": "https://a/"}, {"key": "1.2.0", "value": "https://b/"},
                                    {"key": "1.2.0", "value": "https://c/"}]})";
    EXPECT_EQ(StartupFiles::RedirectedCdn(file, "1.2.0"), "https://b/");
    EXPECT_EQ(StartupFiles::RedirectedCdn(file, "1.3.0"), std::nullopt);
    EXPECT_EQ(StartupFiles::RedirectedCdn("x", "1.2.0"), std::nullopt);
    EXPECT_EQ(StartupFiles::RedirectedCdn(R"({"list": [{"key": "1.2.0", "value": "http://a/"}]})", "1.2.0"),
              std::nullopt);
}

TEST(StartupFilesTest, TheMaintenanceNoticeFallsBackOnATextThatIsThere) {
    EXPECT_EQ(StartupFiles::MaintenanceText(R"({"translate": ["ko", "en", "zh"]})", Language::TraditionalChinese),
              "zh");
    EXPECT_EQ(StartupFiles::MaintenanceText(R"({"translate": ["ko", "en"]})", Language::Vietnamese), "en");
    EXPECT_EQ(StartupFiles::MaintenanceText(R"({"translate": ["ko"]})", Language::English), "ko");
    EXPECT_EQ(StartupFiles::MaintenanceText("{}", Language::English), std::nullopt);
    EXPECT_EQ(StartupFiles::MaintenanceUrl("https://cdn/v1/",
                                           {.cdnPrefix = "https://cdn", .objectStoragePrefix = "https://s"}),
              "https://s/v1/State.txt");
}

TEST(StartupFilesTest, ThePatchListChangesOnlyTheAddressesThatItStates) {
    IP_Port servers("1.1.1.1", "login.example", 1, "", 2, 3);
    StartupFiles::SetIpPort(servers, IP_Port("2.2.2.2", "", 0, "", 20, 0));
    EXPECT_TRUE(servers.Equals(IP_Port("2.2.2.2", "login.example", 1, "", 20, 3))) << servers.ToString();
}

TEST(TitleClockTest, ACertificateThatIsNotValidYetSaysThatTheClockMayBeWrong) {
    constexpr std::time_t kYear = 365 * 24 * 60 * 60;
    const WebServer server([](const WebServer::Request&) { return WebServer::Reply{.status = 404}; },
                           std::time(nullptr) + 2 * kYear);
    const TemporaryFolder folder;
    Deployment deployment = Deployment::Development();
    deployment.cdnUrl = deployment.cdnPrefix = deployment.objectStoragePrefix = server.url;
    deployment.cdnByPassUrl = server.url + "android/CdnByPass.txt";
    deployment.trustedAuthority = server.authority;
    deployment.frameKey = std::string(32, 'k');
    deployment.Save(folder.path / "deployment.json");

    drive::Session session({.home = folder.path / "home", .deployment = folder.path / "deployment.json"});
    drive::Step::Run(session,
                     "see SystemUI The servers could not be reached safely. The computer's clock may be wrong: set it "
                     "right, then start again.");
    drive::Step::Run(session, "tap SystemUI/btnOk");
    drive::Step::Run(session, "quits");
}

using TitleTest = ClientTest;

TEST_F(TitleTest, AFailedPatchListEndsTheStartUp) {
    Play("server no-patch-list\nsee SystemUI The update could not be downloaded.\nback\nrun 2\ngone btnGuest");
    EXPECT_FALSE(NWMgr::senderM->IsConnect());
    Play("tap SystemUI/btnOk\nquits");
}

TEST_F(TitleTest, APlayerWhomFullServersTurnAwayReadsSoAndSignsInOnceThereIsRoom) {
    servers::LocalServers& servers = drive::ServerStep::ServersOf(session);
    std::vector<std::unique_ptr<BareClient>> players;
    for (size_t i = 0; i < servers::kMaxConnectionsPerPeer; ++i) {
        BareClient& player = *players.emplace_back(std::make_unique<BareClient>(servers));
        player.login.set_id(fmt::format("player-{}", i));
        player.SignIn();
    }
    // As soon as the title shows, with no question whether to connect again.
    const int64_t start = Time::SteadyMs();
    Play("see toastLayer Please try again in a moment.");
    EXPECT_LT(Time::SteadyMs() - start, 3000);
    Play("see btnGuest\ngone SystemUI/btnOk");
    players.pop_back();
    Play("tap btnGuest\ntap SystemUI/btnOk\nsee Pop_NameCreate");
}

TEST_F(TitleTest, ARedirectionToPlainHttpIsRefusedAndTheBuiltInServerServes) {
    // A listener that never answers: a client that called it would be left waiting.
    const FileDescriptor plain(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(plain.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(plain.Get(), 4);
    getsockname(plain.Get(), reinterpret_cast<sockaddr*>(&address), &size);

    const std::string redirection = fmt::format(R"({{"list": [{{"key": "{}", "value": "http://127.0.0.1:{}/"}}]}})",
                                                Device::Info().appVersion, ntohs(address.sin_port));
    Play("server file android/CdnByPass.txt " + redirection + "\nlobby");
    pollfd waiting{.fd = plain.Get(), .events = POLLIN};
    EXPECT_EQ(poll(&waiting, 1, 0), 0) << "the plain listener was called";
    EXPECT_TRUE(NWMgr::cdn_url.starts_with("https://")) << NWMgr::cdn_url;
}

TEST_F(TitleTest, ABundleThatCannotBeDownloadedEndsTheStartUp) {
    servers::ContentServer& content = drive::ServerStep::ServersOf(session).Content();
    const std::string list = content.Get(AssetNames::kPatchListName).value();
    const std::vector<std::string_view> lines = Split(list, '\n');
    // After the header, a bundle of its own.
    const auto bundle = std::ranges::find_if(lines.begin() + 1, lines.end(), [](std::string_view line) {
        return line.find(' ') != std::string_view::npos && !line.starts_with("Label:");
    });
    ASSERT_NE(bundle, lines.end());
    content.Put(std::string(bundle->substr(0, bundle->find(' '))) + ".tk", std::nullopt);
    Play("see SystemUI The update could not be downloaded.\ntap SystemUI/btnOk\nquits");
}

TEST_F(TitleTest, AStoreWithoutTheUpdateIsReported) {
    Device::GetAppStore().sdkLevel = 30;
    Play(
        "server minimum-version 99.0.0\nsee SystemUI Please try again in a moment. UpdateNotAvailable\ntap "
        "SystemUI/btnOk\nrun 2\ngone btnGuest");
}

TEST_F(TitleTest, AStoreThatTellsNothingIsReportedAsNull) {
    Device::GetAppStore().sdkLevel = 30;
    Device::GetAppStore().answer.returned = false;
    Play(
        "server minimum-version 99.0.0\nsee SystemUI Please try again in a moment. null\ntap SystemUI/btnOk\nrun "
        "2\ngone btnGuest");
}

TEST_F(TitleTest, ACancelledSignInGivesTheButtonsBackAndAnotherSucceeds) {
    Device::GetSignIn().playerCancels = true;
    Play("tap btnGoogle\nrun 0.1");
    Device::GetSignIn().playerCancels = false;
    Play("tap btnGoogle\nsee Pop_NameCreate");
    EXPECT_TRUE(UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE));
}

TEST_F(TitleTest, ARefusedNicknameLeavesThePopupOpenWithoutAWord) {
    Play("server refuse NameCreate 9\ntap btnGuest\ntap SystemUI/btnOk\ntap input\ntype Wool");
    Play("tap Pop_NameCreate/btnOk\ntap SystemUI/btnOk\nrun 0.3");
    EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0);
    Play("see Pop_NameCreate/info A lovely name!");
    EXPECT_EQ(UserInfo::Name(), "");
}

TEST_F(TitleTest, TheTermsRecordWhatWasAgreedTo) {
    Play("server name Wool\ntap btnGuest\ntap SystemUI/btnOk\ntap checkTerms");
    EXPECT_EQ(drive::Session::Obstacle(session.See("okBtn")), "it is disabled");
    Play("tap checkPrivacy\ntap checkNews\ntap okBtn\nsee Lobby");
    EXPECT_THAT(UserInfo::pushDatas, testing::ElementsAre(testing::Gt(0), -1));
    EXPECT_TRUE(UserInfo::localData.newsNotice);
    EXPECT_FALSE(UserInfo::localData.adsNotice);

    UserInfo::localData.newsNotice = false;
    UserInfo::SaveLocalData();
    NWMgr::GotoTitle(false);
    Play("see Title\nsee Lobby");
    EXPECT_TRUE(UserInfo::localData.newsNotice) << "the account's answer holds over the device's";
}

TEST_F(TitleTest, TheLobbyMeasuresTheScreenAsItStarts) {
    Play("lobby");
    // The canvas is as wide as its reference, so both ratios follow the width.
    EXPECT_FLOAT_EQ(UIMgr::TUresolutionRatio, 576.f / Screen::resolution.x);
    EXPECT_FLOAT_EQ(UIMgr::DUresolutionRatio, 576.f / UserInfo::ScreenWidth);
    EXPECT_EQ(UIMgr::halfScreen, Vec2(288, 512));
    EXPECT_THAT(SystemUI::logBuilder.Text(),
                testing::HasSubstr(fmt::format("TargetToUI resolutionRatio : {}", UIMgr::TUresolutionRatio)));
    EXPECT_THAT(SystemUI::logBuilder.Text(), testing::HasSubstr("DeviceToUI resolutionRatio : "));
}

TEST_F(TitleTest, DamagedRecordsFallBackToTheirDefaultsAndTheGameStarts) {
    Play("lobby");
    UserInfo::localData.sfxVolume = -40;
    UserInfo::SaveLocalData();
    KeyValueStore::SetString("LocalData", "not Base64!");
    KeyValueStore::SetString("clientRegistry", "AAEAAAD/////");
    for (const char* record : {"NewChecker", "local_ad_view_count", "user_pass"}) {
        KeyValueStore::SetString(UserInfo::MakeRegistryKey(record).value(), "AAEAAAD/////");
    }
    NWMgr::GotoTitle(false);
    Play("see Title\ntap checkTerms\ntap checkPrivacy\ntap okBtn\nsee Lobby");  // the device forgot the answer
    EXPECT_EQ(UserInfo::localData.sfxVolume, 0);
}

// Two runs of the game on one home, with its files damaged in between.
class DamagedHomeTest : public testing::Test {
protected:
    void Play(std::string_view script) {
        for (const std::string_view line : Split(script, '\n')) drive::Step::Run(*session, line);
    }

    void RestartAfter(const std::function<void(const std::filesystem::path& data)>& damage) {
        session.reset();
        damage(Storage::DataFolderOf(home.path));
        session.emplace(drive::Session::Options{.home = home.path});
    }

    // The account goes on: it clears a stage and the servers book it.
    void PlayOn() { Play("ready 1\ntap Pop_StageReady/btnStart\nsolve\nserver cleared 1"); }

    TemporaryFolder home;
    std::optional<drive::Session> session{std::in_place, drive::Session::Options{.home = home.path}};
};

// What was set aside in the folder, by the name it begins with.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> kept;
    for (const std::filesystem::path& file : Files::Below(folder)) {
        if (file.parent_path() == folder && file.filename().string().starts_with(prefix)) kept.push_back(file);
    }
    return kept;
}

TEST_F(DamagedHomeTest, DamagedSettingsAreKeptAsideAndLeaveTheAccountAsItWas) {
    Play("lobby");
    const std::string account = UserInfo::Uuid();
    const std::filesystem::path data = Storage::DataFolderOf(home.path);
    RestartAfter([](const std::filesystem::path& data) {
        Files::WriteText(data / "settings.db", std::string(4096, 'x'));
        Files::Delete(data / "settings.db-wal");
    });
    session->ExpectError("The settings in ");
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("The settings in " + (data / "settings.db").string() + " are damaged"));
    const std::vector<std::filesystem::path> kept = SetAside(data, "settings.damaged-");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("they are kept in " + kept[0].filename().string()));
    EXPECT_EQ(Files::ReadText(kept[0]), std::string(4096, 'x'));

    Play("lobby");  // the device forgot the terms, and asks again
    EXPECT_EQ(UserInfo::Uuid(), account);
    EXPECT_EQ(UserInfo::Name(), "Mitten");
    PlayOn();
}

TEST_F(DamagedHomeTest, EmptiedRecordsOfTheServersComeBackFromTheirCopy) {
    Play("lobby");
    const std::string account = UserInfo::Uuid();
    RestartAfter([](const std::filesystem::path&) {});
    Play("lobby");  // whose first request keeps a copy
    RestartAfter(
        [](const std::filesystem::path& data) { std::filesystem::resize_file(data / "servers/realm.sqlite", 0); });
    session->ExpectError("The servers' records in ");
    const std::vector<std::string> errors = TakeLoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr("realm.sqlite are empty: they start from realm.previous.sqlite"));

    Play("lobby");
    EXPECT_EQ(UserInfo::Uuid(), account);
    EXPECT_EQ(UserInfo::Name(), "Mitten");
    PlayOn();
}

// The bundles and the relation file that the game downloaded, which lie in the data folder beside their versions.
std::vector<std::filesystem::path> Downloaded(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path versions = data / AssetNames::HashedPath("PatchList");
    for (const std::filesystem::path& file : Files::Below(data)) {
        const bool isVersion = !file.lexically_relative(versions).string().starts_with("..");
        if (file.extension() == AssetNames::extention && !isVersion) files.push_back(file);
    }
    return files;
}

struct DownloadDamage {
    const char* name;
    void (*strike)(const std::filesystem::path& file);
};

const DownloadDamage kDownloadDamages[] = {
    {"emptied", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
    {"cut short", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
    {"overwritten",
     [](const auto& file) { Files::WriteText(file, std::string(std::filesystem::file_size(file), 'Z')); }},
};

TEST_F(DamagedHomeTest, ADamagedDownloadIsSetAsideAndFetchedAgainAtThatStart) {
    Play("lobby");
    const std::filesystem::path data = Storage::DataFolderOf(home.path);
    std::map<std::filesystem::path, std::optional<Bytes>> whole;
    for (const std::filesystem::path& file : Downloaded(data)) whole[file] = Files::Read(file);
    // The servers publish their own rules anew at each start, which the game then fetches whatever it held.
    RestartAfter([](const std::filesystem::path&) {});
    Play("lobby");
    std::erase_if(whole, [](const auto& entry) { return Files::Read(entry.first) != entry.second; });
    ASSERT_THAT(whole, testing::Contains(testing::Key(data / (AssetNames::HashedPath("relation") + ".tk"))));
    ASSERT_GE(whole.size(), 3U);

    size_t damaged = 0;
    for (const DownloadDamage& damage : kDownloadDamages) {
        SCOPED_TRACE(damage.name);
        ++damaged;
        RestartAfter([&](const std::filesystem::path&) {
            for (const auto& [file, content] : whole) damage.strike(file);
        });
        for (const auto& [file, content] : whole) session->ExpectError("The installed bundle " + file.string());
        Play("lobby");
        const std::vector<std::string> errors = TakeLoggedErrors();
        ASSERT_EQ(errors.size(), whole.size());
        EXPECT_THAT(errors[0], testing::HasSubstr("is damaged: it is kept in "));
        PlayOn();  // the stages are there
        for (const auto& [file, content] : whole) {
            EXPECT_EQ(Files::Read(file), content) << file;
            EXPECT_EQ(SetAside(file.parent_path(), file.stem().string() + ".damaged-").size(), damaged) << file;
        }
        RestartAfter([](const std::filesystem::path&) {});  // and the next start finds them whole
        Play("lobby");
        PlayOn();
    }
}

TEST_F(DamagedHomeTest, ADamagedDownloadThatCanNotBeFetchedAgainIsToldAsDamage) {
    Play("lobby");
    const std::filesystem::path relation =
        Storage::DataFolderOf(home.path) / (AssetNames::HashedPath("relation") + ".tk");
    RestartAfter([&](const std::filesystem::path&) { std::filesystem::resize_file(relation, 0); });
    session->ExpectError("The installed bundle " + relation.string() + " is damaged");
    Play(fmt::format("server file {}.tk", AssetNames::HashedPath("relation")));
    Play(
        "see SystemUI The game's files on this computer were damaged, and could not be downloaded again. Check the "
        "connection, then start the game again.\ntap SystemUI/btnOk\nquits");
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

TEST_F(DamagedHomeTest, ASecondGameOnTheHomeIsRefusedBeforeItTouchesIt) {
    Play("lobby");
    const std::filesystem::path copy = Storage::DataFolderOf(home.path) / "servers/realm.previous.sqlite";
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_THAT([&] { drive::Session second(drive::Session::Options{.home = home.path}); },
                testing::ThrowsMessage<Storage::InUse>(testing::HasSubstr("Another game is already using")));
    EXPECT_FALSE(std::filesystem::exists(copy));  // the second left the servers' records alone
    PlayOn();
}

TEST_F(DamagedHomeTest, AnUnreadableAccountIsToldAndThePlayerGoesOnAsANewGuest) {
    Play("lobby");
    const std::string account = UserInfo::Uuid();
    RestartAfter([](const std::filesystem::path& data) {
        for (const std::filesystem::path& secret : Files::Below(data / "protected")) Files::WriteText(secret, "");
    });
    Play(
        "see SystemUI The account kept on this device could not be read. Sign in to get it back, or play on as a new "
        "guest.\ntap SystemUI/btnOk\nlobby as-is");
    const std::string guest = UserInfo::Uuid();
    EXPECT_NE(guest, account);
    EXPECT_FALSE(UserInfo::IsUnreadable());

    RestartAfter([](const std::filesystem::path&) {});
    Play("lobby");  // which skips the new guest's tutorials
    EXPECT_EQ(UserInfo::Uuid(), guest);
    PlayOn();
}

// A title's fade, frame by frame: whether the player was signed in before it ended, and what showed over it.
struct Fade {
    bool signedInBefore = false;
    std::set<std::string> showedOverIt;
};

Fade WatchTheFade(drive::Session& session) {
    Fade fade;
    const auto shows = [](std::string_view name) { return drive::FindVisible(name) != nullptr; };
    for (int frame = 0; frame < 3 * drive::Session::kFramesPerSecond; ++frame) {
        session.Step();
        const Node* fading = Scenes::Active().Find("canvasGroup");
        if (Scenes::ActiveName() != "Title" || !fading || fading->alpha >= 1) return fade;
        fade.signedInBefore = fade.signedInBefore || UserInfo::IsTimeSync();
        for (const char* over : {"objLoading", "loadingObj", "gauge", "popupLogin", "Pop_NameCreate", "Pop_Terms"}) {
            if (shows(over)) fade.showedOverIt.insert(over);
        }
        if (SystemUI::HasPopup()) fade.showedOverIt.insert("a system popup");
        const Node* toasts = drive::FindVisible("toastLayer");
        if (toasts && toasts->ChildCount() > 0) fade.showedOverIt.insert("a toast");
    }
    ADD_FAILURE() << "the title never faded in";
    return fade;
}

// A small disk of its own, as a home on a small tmpfs is; only the superuser can mount one.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& place) : place(place) {
        mounted = getuid() == 0 && mount("tasselkin-test", place.c_str(), "tmpfs", 0, "size=64m") == 0;
    }
    ~SmallDisk() {
        if (mounted) umount2(place.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    // Takes the room that is left but so many bytes.
    void Fill(off_t leftOver) const {
        struct statvfs disk{};
        ASSERT_EQ(statvfs(place.c_str(), &disk), 0);
        const FileDescriptor filler(open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_EQ(fallocate(filler.Get(), 0, 0, static_cast<off_t>(disk.f_bavail * disk.f_frsize) - leftOver), 0);
    }
    void MakeRoom() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return place / "filler"; }

    std::filesystem::path place;
    bool mounted = false;
};

// The first start on a disk with no room left for the update: the player reads that the disk is full, not that the
// servers could not be reached, and the next start with room goes on.
TEST(FullDiskTest, AFirstDownloadThatFindsNoRoomSaysThatTheDiskIsFull) {
    const TemporaryFolder place;
    const SmallDisk disk(place.path);
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk can't be mounted here";
    const std::filesystem::path home = place.path / "home";
    {
        drive::Session session({.home = home});
        disk.Fill(128 << 10);  // room for the settings, and not for the update
        drive::Step::Run(session, "see SystemUI The disk that holds the game's data is full: " +
                                      Storage::DataFolderOf(home).string() +
                                      " Free some space, then start the game again.");
        drive::Step::Run(session, "tap SystemUI/btnOk");
        drive::Step::Run(session, "quits");
    }
    disk.MakeRoom();
    drive::Session session({.home = home});
    drive::Step::Run(session, "lobby");
}

using ReturningPlayerTest = DamagedHomeTest;

TEST_F(ReturningPlayerTest, IsSignedInWhileTheTitleFadesInAndSeesNothingOfItBeforeTheLobby) {
    Play("lobby");
    RestartAfter([](const std::filesystem::path&) {});
    const Fade fade = WatchTheFade(*session);
    EXPECT_TRUE(fade.signedInBefore);
    EXPECT_THAT(fade.showedOverIt, testing::IsEmpty());
    Play("see Lobby\nlobby");
    PlayOn();
}

TEST_F(ReturningPlayerTest, WhatTheServersSayDuringTheFadeIsToldOnceItHasEnded) {
    Play("lobby");
    RestartAfter([](const std::filesystem::path&) {});
    Play("server refuse VersionCheck 412");
    const Fade fade = WatchTheFade(*session);
    EXPECT_FALSE(fade.signedInBefore);
    EXPECT_THAT(fade.showedOverIt, testing::IsEmpty());
    Play("see toastLayer Server maintenance begins soon.\nsee btnGuest");
}

}  // namespace
