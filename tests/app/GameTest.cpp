#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Strings.h"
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
        explained = Game::Explain(error, home);
    }
    unsetenv("LANGUAGE");
    return explained;
}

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

TEST(GameTest, ASecondGameOnOneHomeIsToldWhichFolderIsInUse) {
    const TemporaryFolder home;
    Storage::Open(home.path);
    try {
        Storage::Open(home.path);
        ADD_FAILURE() << "A second game opened the same folders";
    } catch (const Storage::InUse& error) {
        setenv("LANGUAGE", "zh_TW", 1);
        EXPECT_THAT(Game::Explain(error, home.path), HasSubstr("另一個遊戲正在使用此資料夾"));
        EXPECT_THAT(Game::Explain(error, home.path), HasSubstr(Storage::DataFolder().string()));
        unsetenv("LANGUAGE");
    }
    Storage::Close();
}

TEST(GameTest, AFolderForLinksThatOthersCouldChangeIsNamedInThePlayersWords) {
    const TemporaryFolder place;
    const std::filesystem::path runtime = place.path / "runtime";
    std::filesystem::create_directory_symlink(place.path, runtime);  // it leads elsewhere
    try {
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
            EXPECT_THAT(Game::Explain(error, place.path), HasSubstr(runtime.string())) << locale;
        }
        unsetenv("LANGUAGE");
    }
}

// On a screen left alone, nothing moves with the frames: what moves there goes by the ambient clock, and the window
// shows a frame only at its steps.
TEST(GameTest, AStillScreenMovesNothingBetweenTheAmbientClocksSteps) {
    constexpr const char* kScreens[] = {"see btnGuest", "server progress line 30\nlobby", "lobby\ntap btnTrailer"};
    for (const char* script : kScreens) {
        const TemporaryFolder home;
        drive::Session session({.home = home.path});
        for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
        session.RunFor(5);
        int moving = 0;
        for (int frame = 0; frame < drive::Session::kFramesPerSecond; ++frame) {
            session.GetGame().Step(1.0 / drive::Session::kFramesPerSecond);
            moving += Time::Moving();
        }
        EXPECT_EQ(moving, 0) << script;
    }
}

}  // namespace
