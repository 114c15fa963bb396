// Japanese as its players read it: the yarn bomb has one name, and a name that the player typed stands in brackets.
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "data/Language.h"
#include "data/LanguageFile.h"
#include "engine/core/Resources.h"
#include "tests/support/PlatformTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class JapaneseWordsTest : public PlatformTest {
protected:
    JapaneseWordsTest() {
        const std::optional<Bytes> file = Resources::Read(Language::kCommonFile);
        for (auto& [key, text] : ReadLanguageFile(AsText(file.value()), Language::Japanese)) texts[key] = text;
    }

    std::map<std::string, std::string> texts;
};

TEST_F(JapaneseWordsTest, TheYarnBombIsAlwaysTheYarnBomb) {
    for (const auto& [key, text] : texts) EXPECT_THAT(text, Not(HasSubstr("爆弾"))) << key;
    EXPECT_THAT(texts.at("_board_bomb_ready"), HasSubstr("毛糸ボム"));
}

TEST_F(JapaneseWordsTest, TheNicknameQuestionSetsTheNameInBrackets) {
    EXPECT_THAT(texts.at("_check_name"), HasSubstr("「{0}」"));
}

}  // namespace
