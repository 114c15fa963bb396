// What the texts say, read as a player of each language reads them: a lesson says how to do what it asks, a button
// says what it does, one thing has one name, and a message is true when it shows.
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/Language.h"
#include "data/LanguageFile.h"
#include "engine/core/Resources.h"
#include "tests/support/PlatformTest.h"

namespace {

using enum Language::Index;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class WordingTest : public PlatformTest {
protected:
    WordingTest() {
        const std::optional<Bytes> file = Resources::Read(Language::kCommonFile);
        for (int language = 0; language < Language::Count; ++language) {
            for (auto& [key, text] : ReadLanguageFile(AsText(file.value()), language)) texts[language][key] = text;
        }
    }

    const std::string& Text(Language::Index language, const std::string& key) { return texts[language].at(key); }

    std::map<std::string, std::string> texts[Language::Count];
};

TEST_F(WordingTest, TheUndoLessonSaysHowToUnravelInEveryLanguage) {
    const std::pair<Language::Index, const char*> hows[] = {
        {Korean, "거꾸로 끌어"},    {English, "Drag back"},    {TraditionalChinese, "往回拖"},
        {Japanese, "逆にドラッグ"}, {Vietnamese, "kéo ngược"},
    };
    for (const auto& [language, how] : hows) {
        EXPECT_THAT(Text(language, "_new_tuto_woolstage_1_7"), HasSubstr(how)) << Language::kCodes[language];
    }
    EXPECT_THAT(Text(Korean, "_new_tuto_woolstage_1_7"), StartsWith("먼저 연결한 블록을 한번 풀어볼까?"));
}

// The zoom and pan lessons name the wheel and the right button, as they do in English.
TEST_F(WordingTest, TheMoveLessonsNameTheMouseInEveryLanguage) {
    const std::pair<const char*, std::vector<const char*>> lessons[] = {
        {"그림을 작게 보고 싶으면 양 손가락을 모아봐.", {"휠", "roll", "滾", "回して", "lăn"}},
        {"화면 이동은 숫자 블록이 없는 공간을 드래그하거나 양 손가락을 이용해 드래그하면 돼!",
         {"오른쪽 버튼", "right button", "右鍵", "右ボタン", "chuột phải"}},
    };
    for (const auto& [key, words] : lessons) {
        for (int language = 0; language < Language::Count; ++language) {
            EXPECT_THAT(Text(Language::Index(language), key), HasSubstr(words[language]))
                << key << " in " << Language::kCodes[language];
        }
    }
}

// "_progress" labels the way forward of the tutorial question and of the furniture combine's offer of an ad.
TEST_F(WordingTest, GoingOnIsNotProgress) {
    const char* goOn[] = {"진행", "Go on", "繼續", "進む", "Tiếp tục"};
    for (int language = 0; language < Language::Count; ++language) {
        EXPECT_EQ(Text(Language::Index(language), "_progress"), goOn[language]);
    }
    EXPECT_EQ(Text(English, "_ready_progress"), "Progress");
}

// What the map and the lobby call a thing, every other text of that language calls it too.
TEST_F(WordingTest, OneThingHasOneName) {
    struct Name {
        Language::Index language;
        const char* name;
        std::vector<const char*> others;
    };
    const Name names[] = {
        {Korean, "얀", {"털실 친구"}},
        {Korean, "특수 스테이지", {"스페셜 스테이지"}},
        {Korean, "한 줄 완성", {"마법 바늘"}},
        {Korean, "대전", {"배틀"}},
        {TraditionalChinese, "線條世界", {"毛線世界"}},
        {Japanese, "ラインワールド", {"毛糸ワールド"}},
        {Japanese, "対戦", {"バトル"}},
        {Japanese, "ヤーン", {"毛糸フレンド", "毛糸の仲間"}},
        {Japanese, "毛糸ボム", {"爆弾"}},
        {Japanese, "魔法の編み針", {"自動完成"}},
        {Vietnamese, "bạn len", {"bé len", "Bé len", "bạn Len"}},
    };
    for (const auto& [language, name, others] : names) {
        bool named = false;
        for (const auto& [key, text] : texts[language]) {
            named = named || text.find(name) != std::string::npos;
            for (const char* other : others) EXPECT_THAT(text, Not(HasSubstr(other))) << key << ": " << name;
        }
        EXPECT_TRUE(named) << name;
    }
}

// After the second stage of the line world, where the game begins, the other two worlds open; the frames hold the
// pictures of the speed world and its special stages only.
TEST_F(WordingTest, MessagesAreTrueWhereTheyShow) {
    for (int language = 0; language < Language::Count; ++language) {
        const auto index = Language::Index(language);
        EXPECT_THAT(Text(index, "_info_new_worlds_condition_open"), Not(HasSubstr(Text(index, "_lobby_world_line"))))
            << Language::kCodes[language];
        EXPECT_THAT(Text(index, "_help_loading_13"), HasSubstr(Text(index, "_lobby_world_speed")))
            << Language::kCodes[language];
    }
    EXPECT_THAT(Text(Korean, "_info_new_worlds_condition_open"), HasSubstr("스피드"));
}

// Spacing and particles as Korean writes them, and an order that reads in every language.
TEST_F(WordingTest, KoreanIsSpacedAsItIsWritten) {
    struct Fault {
        Language::Index language;
        const char* key;
        const char* wrong;
    };
    const Fault faults[] = {
        {Korean, "_shop_item_0_pop", "획득 하시겠"},
        {Korean, "_shop_item_1_pop", "퍼젯{0}"},
        {Korean, "_grandprix_place", "{0} 위"},
        {English, "_grandprix_place", "{0}th"},
        {Korean, "_folder_unwritable", "--home 으로"},
        {Korean, "_help_loading_2", "긴 선의 길이"},
        {Korean, "_info_new_worlds_condition_open", "오픈 되었"},
    };
    for (const auto& [language, key, wrong] : faults) EXPECT_THAT(Text(language, key), Not(HasSubstr(wrong))) << key;
}

// A name that the player typed stands in brackets, as Japanese quotes a name.
TEST_F(WordingTest, TheNicknameQuestionSetsTheNameInBrackets) {
    EXPECT_THAT(Text(Japanese, "_check_name"), HasSubstr("「{0}」"));
}

}  // namespace
