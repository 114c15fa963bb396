/*
 * Checks the order of the nickname rules, and that a refused change of name leaves the season's
 * one change unused.
 */
#include "meta/account/NicknameFilter.h"
#include "meta/account/Pop_NameChange.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Finder.h"

namespace {

TEST(NicknameFilterTest, TheFirstBrokenRuleDecides) {
    using enum NicknameFilter::Verdict;
    // Characters are checked before bad words, and bad words before length: "moth!" is a
    // BadCharacter, and "mothmothmoth" is a BadWord in spite of its 12 letters. Length counts
    // characters and not bytes, so eight Hangul syllables pass where nine Latin letters fail.
    // "MOTH" passes because case counts.
    const NicknameFilter filter{{"moth"}};
    const std::vector<std::pair<const char*, NicknameFilter::Verdict>> cases{
        {"", Empty},
        {"ab", Ok},
        {"가나다라마바사아", Ok},
        {"Mỹ毛糸ニー1", Ok},
        {"MOTH", Ok},
        {"a", BadLength},
        {"abcdefghi", BadLength},
        {"a b", BadCharacter},
        {"a\u3000b", BadCharacter},
        {"a,b", BadCharacter},
        {"aÇ", BadCharacter},
        {"a🧶", BadCharacter},
        {"e\u0301e", BadCharacter},
        {"moth!", BadCharacter},
        {"mothmothmoth", BadWord},
    };
    for (const auto& [name, verdict] : cases) EXPECT_EQ(filter.Check(name), verdict) << name;
    EXPECT_TRUE(NicknameFilter::Load().HasBadWord("theadmin"));
}

using NameChangeTest = ClientTest;

TEST_F(NameChangeTest, OnlyAnAcceptedNameUsesUpTheSeasonsChange) {
    Play("server give 56001\nlobby");
    std::string answered;
    // Waits until the popup is gone, so its callback no longer needs the captured string.
    const auto change = [&] {
        Pop_NameChange::Create([&](Pop_NameChange* popup) { popup->RegAnswer([&](auto& name) { answered = name; }); });
        Play("see remainTime 7h 59m\ntap input\ntype Bobble\ntap Pop_NameChange/btnOk\ngone Pop_NameChange");
    };

    Play("server refuse ChangeName 9");
    change();
    EXPECT_EQ(drive::FindVisible("toastLayer")->ChildCount(), 0) << "a refused change closes without a word";
    EXPECT_EQ(UserInfo::Name(), "Mitten");
    EXPECT_FALSE(UserInfo::seasonInfo().changenameuse());

    // The refusal covered one request, so the same steps now succeed.
    change();
    EXPECT_EQ(answered, "Bobble");
    EXPECT_EQ(UserInfo::Name(), "Bobble");
    EXPECT_TRUE(UserInfo::seasonInfo().changenameuse());
}

}  // namespace
