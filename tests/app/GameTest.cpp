/*
 * Checks how the game refuses to start, what it tells the player then, and that a still screen
 * stays still. The tests on refusals bring about a real obstacle in a temporary folder where they
 * can, catch the error and pass it to Game::Explain under several values of LANGUAGE. That
 * variable and the open Storage belong to the whole process, so each test puts them back for the
 * next. The last test drives a running game through scripts instead.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Game.h"
#include "engine/core/Strings.h"
#include "engine/core/Told.h"
#include "engine/device/LinkInbox.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

using testing::HasSubstr;

// What the player reads when the game can't start, in the language that the system names.
std::string ExplainedStart(const std::filesystem::path& home, const char* locale) {
    setenv("LANGUAGE", locale, 1);
    std::string explained;
    try {
        Game game({.home = home});
        ADD_FAILURE() << "The game started on " << home;
    } catch (const std::exception& error) {
        // LANGUAGE must still be set here, as the text is chosen in this call. If the game does
        // start, the result stays empty and the caller's checks fail as well.
        explained = Game::Explain(error, home);
    }
    unsetenv("LANGUAGE");
    return explained;
}

// A plain file stands where a parent folder of the home is needed, so the home can't be made,
// whatever rights the user running the test has.
TEST(GameTest, AHomeThatCantBeWrittenIsNamedInThePlayersWords) {
    const TemporaryFolder folder;
    const std::filesystem::path blocker = folder.path / "home";
    std::ofstream(blocker) << "a file where the game wants a folder";
    const std::filesystem::path home = blocker / "tasselkin";

    const std::string english = ExplainedStart(home, "en_GB");
    EXPECT_THAT(english, HasSubstr("The game can't write in this folder"));
    EXPECT_THAT(english, HasSubstr(home.string()));
    EXPECT_THAT(english, testing::Not(HasSubstr("private")));
    EXPECT_THAT(ExplainedStart(home, "ko_KR.UTF-8"), HasSubstr("폴더에 쓸 수 없어"));
}

// A home that another user could change is refused before the game keeps anything there, however it was found.
TEST(GameTest, AHomeThatOtherUsersCouldChangeIsRefusedInThePlayersWords) {
    namespace fs = std::filesystem;
    constexpr uid_t kStranger = 4242;  // no one's, and not the superuser's
    const struct {
        const char* what;
        unsigned mode;
        bool strangers;
    } kPlaces[] = {
        {"another user's, open to all", 0777, true},
        {"another user's, closed to others", 0755, true},
        {"the player's, open to all", 0777, false},
        {"the player's, open to the group", 0775, false},
    };
    for (const auto& place : kPlaces) {
        if (place.strangers && getuid() != 0) continue;  // only the superuser can give a folder away
        const TemporaryFolder folder;
        // The mode and owner are set on this folder, two levels above the home, so the check has
        // to look at the folders above and not just at the home itself.
        const fs::path shared = folder.path / "shared";
        const fs::path home = shared / "mine" / "tasselkin";
        fs::create_directories(home);
        // Set explicitly, because the umask cuts the mode of a folder when it is made.
        ASSERT_EQ(chmod(shared.c_str(), place.mode), 0);
        if (place.strangers) ASSERT_EQ(chown(shared.c_str(), kStranger, kStranger), 0);
        for (const auto& [locale, words] : {std::pair{"ko_KR.UTF-8", "다른 사용자가 게임 데이터가 있는 폴더를"},
                                            {"en_GB", "Other users of this computer could change a folder"},
                                            {"zh_TW", "其他使用者可以更改存放遊戲資料的資料夾"},
                                            {"ja_JP.UTF-8", "ほかのユーザーが、ゲームのデータがあるフォルダー"},
                                            {"vi_VN", "Người dùng khác trên máy tính này có thể thay đổi"}}) {
            const std::string explained = ExplainedStart(home, locale);
            EXPECT_THAT(explained, HasSubstr(words)) << place.what << " in " << locale;
            EXPECT_THAT(explained, HasSubstr(shared.string())) << place.what << " in " << locale;
        }
        EXPECT_FALSE(fs::exists(Storage::DataFolderOf(home))) << place.what;
    }

    // The folders that the game makes are closed to others whatever the umask, and a sticky one above them, as the
    // system's folder of temporary files is, lets the game start.
    const TemporaryFolder folder;
    // The sticky bit lets everyone add entries, but keeps users from renaming or removing those of
    // others, so the home below can't be swapped.
    ASSERT_EQ(chmod(folder.path.c_str(), 01777), 0);
    // With a umask of 0 nothing is masked away, so closed permissions can come only from
    // MakeFolder itself. The old value is restored at once, since it holds for the whole process.
    const mode_t umaskBefore = umask(0);
    Files::MakeFolder(folder.path / "home" / "data");
    umask(umaskBefore);
    for (const fs::path& made : {folder.path / "home", folder.path / "home" / "data"}) {
        // Looks only at the write bits of group and others: 0755 and 0700 would pass, 0775 would
        // not.
        EXPECT_EQ(fs::status(made).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none)
            << made;
    }
}

TEST(GameTest, ASecondGameOnOneHomeIsToldWhichFolderIsInUse) {
    const TemporaryFolder home;
    Storage::Open(home.path);
    try {
        // The second opening comes from the same process, so the hold on the folder has to work
        // within one process too.
        Storage::Open(home.path);
        ADD_FAILURE() << "A second game opened the same folders";
    } catch (const Storage::InUse& error) {
        setenv("LANGUAGE", "zh_TW", 1);
        EXPECT_THAT(Game::Explain(error, home.path), HasSubstr("另一個遊戲正在使用此資料夾"));
        EXPECT_THAT(Game::Explain(error, home.path), HasSubstr(Storage::DataFolder().string()));
        unsetenv("LANGUAGE");
    }
    // Ends the first opening, which the refused one left in place, so that later tests can open
    // their own folders.
    Storage::Close();
}

TEST(GameTest, AFolderForLinksThatOthersCouldChangeIsNamedInThePlayersWords) {
    const TemporaryFolder place;
    const std::filesystem::path runtime = place.path / "runtime";
    // The link leads to its own parent, a real folder, so the inbox must look at the link itself
    // and not just at what it points to.
    std::filesystem::create_directory_symlink(place.path, runtime);  // it leads elsewhere
    try {
        // The callback is empty because the constructor has to throw before any link can arrive.
        LinkInbox inbox(runtime, [](const std::string&) {});
        ADD_FAILURE() << "The game listened for links in " << runtime;
    } catch (const LinkInbox::Exposed& error) {
        for (const auto& [locale, words] : {std::pair{"ko_KR.UTF-8", "링크를 받는 폴더"},
                                            {"en_GB", "the folder where it takes links"},
                                            {"zh_TW", "接收連結的資料夾"},
                                            {"ja_JP.UTF-8", "リンクを受け取るフォルダー"},
                                            {"vi_VN", "thư mục nhận liên kết"}}) {
            setenv("LANGUAGE", locale, 1);
            EXPECT_THAT(Game::Explain(error, place.path), HasSubstr(words)) << locale;
            // The path expected is that of the link; the folder it leads to would not contain this
            // text.
            EXPECT_THAT(Game::Explain(error, place.path), HasSubstr(runtime.string())) << locale;
        }
        unsetenv("LANGUAGE");
    }
}

// Each way that the game can fail to start is told in the player's language, naming what it names in the log.
TEST(GameTest, EveryFailedStartIsToldInThePlayersWords) {
    namespace fs = std::filesystem;
    // Puts a folder where the game wants a file. The entry inside keeps it from being replaced by
    // a rename or removed as an empty folder.
    const auto aFolderAt = [](const fs::path& place) { fs::create_directories(place / "in the way"); };
    const auto aFileAt = [](const fs::path& place) {
        fs::create_directories(place.parent_path());
        std::ofstream(place) << "in the way";
    };
    // Throws as the servers do, naming `name` below the home.
    const auto told = [](const char* key, const fs::path& name) {
        // Key and name are captured by value, because the returned function runs after `told` has
        // ended. The return type is spelled out to fit `prepare`, though the body always throws.
        return [key, name](const fs::path& home) -> Game::Options {
            std::vector<std::string> arguments;
            if (!name.empty()) arguments.push_back((home / name).string());
            throw Told(std::string(key) + ", as the log says it", key, arguments);
        };
    };
    // Each prepares a home, and returns the options of a start on it; `named` lies below it.
    const struct {
        const char* what;
        std::function<Game::Options(const fs::path& home)> prepare;
        fs::path named;
    } kStarts[] = {
        {"the servers' folder is a file",
         [&](const fs::path& home) -> Game::Options {
             aFileAt(Storage::DataFolderOf(home) / "servers");
             return {.home = home};
         },
         "data/servers"},
        {"the servers' lock can't be made",
         [&](const fs::path& home) -> Game::Options {
             // The obstacle is the lock, but the text is expected to name the folder that holds
             // it.
             aFolderAt(Storage::DataFolderOf(home) / "servers" / "lock");
             return {.home = home};
         },
         "data/servers"},
        {"the servers' record can't be written",
         [&](const fs::path& home) -> Game::Options {
             aFolderAt(Storage::DataFolderOf(home) / "servers" / "servers.json");
             return {.home = home};
         },
         "data/servers/servers.json"},
        {"the device's identifier can't be written",
         [&](const fs::path& home) -> Game::Options {
             aFolderAt(Storage::DataFolderOf(home) / "device-id");
             return {.home = home};
         },
         "data/device-id"},
        {"the deployment file names no servers",
         [&](const fs::path& home) -> Game::Options {
             // The file exists and can be read, but its words are no deployment, so the failure
             // comes from the content and not from a missing file.
             aFileAt(home / "deployment.json");
             return {.home = home, .deployment = home / "deployment.json"};
         },
         "deployment.json"},
        // What a test can't bring about, even as root: the texts are there in every language.
        {"the servers' database can't be kept private", told("_servers_file_exposed", "realm.sqlite"), "realm.sqlite"},
        {"the servers' damaged database can't be set aside", told("_file_damaged", "realm.sqlite"), "realm.sqlite"},
        {"the system has no randomness", told("_no_randomness", ""), ""},
    };
    for (const auto& start : kStarts) {
        const TemporaryFolder home;
        std::string logged;
        // Stays empty if the game starts after all; the failure is then already recorded and the
        // checks below have nothing to go through.
        std::map<std::string, std::string> explained;
        try {
            // `prepare` runs inside the try, so an error that it throws itself is caught and
            // explained just like one from the game's constructor.
            Game game(start.prepare(home.path));
            ADD_FAILURE() << "The game started though " << start.what;
        } catch (const std::exception& error) {
            logged = error.what();
            for (const char* locale : {"ko_KR.UTF-8", "en_GB", "zh_TW", "ja_JP.UTF-8", "vi_VN"}) {
                setenv("LANGUAGE", locale, 1);
                // One error is explained in five languages, so it can't carry a finished text; the
                // words must be looked up on each call.
                explained[locale] = Game::Explain(error, home.path);
            }
            unsetenv("LANGUAGE");
        }
        for (const auto& [locale, words] : explained) {
            const std::string where = std::string(start.what) + " in " + locale;
            // The player must not be shown the log's wording.
            EXPECT_NE(words, logged) << where;
            EXPECT_FALSE(words.starts_with('_')) << where << ": " << words;  // a text's key, shown for a missing text
            // A placeholder left in the text would mean that the path was not filled in.
            EXPECT_THAT(words, testing::Not(HasSubstr("{0}"))) << where;
            // The case without randomness has no path to name.
            if (!start.named.empty()) {
                EXPECT_THAT(words, HasSubstr((home.path / start.named).string())) << where;
            }
            // Words equal to the English ones would mean a missing translation. The lookup adds no
            // entry during the loop, as all five languages are filled together.
            if (locale != "en_GB") EXPECT_NE(words, explained["en_GB"]) << where;
        }
    }
}

// On a screen left alone, nothing moves with the frames: what moves there goes by the ambient clock, and the window
// shows a frame only at its steps.
TEST(GameTest, AStillScreenMovesNothingBetweenTheAmbientClocksSteps) {
    // Each entry is a script with one step per line, run in order.
    constexpr const char* kScreens[] = {"see btnGuest", "server progress line 30\nlobby", "lobby\ntap btnTrailer"};
    for (const char* script : kScreens) {
        // A new home for each script, so that nothing saved by the one before changes the screen.
        const TemporaryFolder home;
        drive::Session session({.home = home.path});
        for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
        // Gives what moves on arrival five seconds to come to rest before the count begins.
        session.RunFor(5);
        int moving = 0;
        for (int frame = 0; frame < drive::Session::kFramesPerSecond; ++frame) {
            session.GetGame().Step(1.0 / drive::Session::kFramesPerSecond);
            // Summed over one second of frames, so a single frame with movement is enough to fail.
            moving += Time::Moving();
        }
        EXPECT_EQ(moving, 0) << script;
    }
}

}  // namespace
