/*
 * Runs the pack steps for texts, pages and tables on small sources in a temporary folder, and
 * expects either the packed language file or a ContentError whose message names the fault. Pack
 * does the writing, running and reading for the step tests. The last test goes another way: it
 * loads the tables that are already packed, damages copies of them in memory and hands these to
 * CheckTables.
 */
#include <gmock/gmock.h>

#include "data/GameTables.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "foundation/Deployment.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/tables/TableChecks.h"

namespace {

using testing::HasSubstr;

// The matcher itself calls what it is given, so tests pass a callable without arguments, not a
// result. Part of the message is enough to match.
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<pack::ContentError>(HasSubstr(message));
}

// Runs a step on content made of these files, and answers the common language file.
std::string Pack(const std::string& step, const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    for (const auto& [name, text] : files) Files::WriteText(folder.path / "content" / step / name, text);
    pack::PackStep::All().at(step)({folder.path / "content", folder.path, folder.path, folder.path});
    // A step that leaves no language file yields an empty text instead of a failure, so the page
    // and table tests can use Pack just for what it throws.
    return Files::ReadText(folder.path / "data/lngcommon").value_or("");
}

TEST(TextStep, MergesFilesThatAgree) {
    // The five texts agree although they order {0} and {1} differently and one adds a format,
    // {0:D2}. The doubled braces of {{2}} are an escape and count as no placeholder.
    const std::string text = R"({"_a": ["{1}{0}", "{0:D2}{1}", "{0}{1}", "{0}{1}", "{{2}}{0}{1}"]})";
    EXPECT_EQ(Pack("texts", {{"one.json", text}, {"two.json", text}}),
              R"([{"key":"_a","translate":["{1}{0}","{0:D2}{1}","{0}{1}","{0}{1}","{{2}}{0}{1}"]}])");
}

TEST(TextStep, StopsAtTheKeyAtFault) {
    // The position in the list decides the language: the empty third text is reported as zh, the
    // odd fourth one as ja. The last case repeats a key of one.json with "E" in place of "e".
    const std::pair<const char*, const char*> faults[] = {
        {R"({"_b": ["k", "e", "z", "j"]})", R"(two.json: "_b" has 4 texts)"},
        {R"({"_b": ["k", "e", "", "j", "v"]})", R"("_b" has no text in zh)"},
        {R"({"_b": ["{0}", "{0}", "{0}", "{1}", "{0}"]})", R"("_b" has other placeholders in ja)"},
        {R"({"_a": ["k", "E", "z", "j", "v"]})", R"("_a" has other texts in one.json)"},
    };
    for (const auto& [text, message] : faults) {
        const auto run = [&] {
            Pack("texts", {{"one.json", R"({"_a": ["k", "e", "z", "j", "v"]})"}, {"two.json", text}});
        };
        EXPECT_THAT(run, FailsWith(message));
    }
}

TEST(PageStep, WantsEveryPageWithATitleAndATextInEveryLanguage) {
    std::map<std::string, std::string> pages;
    for (const char* code : {"ko", "en", "zh", "ja", "vi"}) pages[std::string(code) + "/help.txt"] = "Title\n\nText\n";
    EXPECT_NO_THROW(Pack("pages", pages));

    // A null text stands for a missing file. The other two files exist but lack the text or the
    // title, and all three get the same message.
    const std::pair<const char*, const char*> faults[] = {
        {"ja/help.txt", nullptr}, {"vi/help.txt", "Title\n\n"}, {"zh/help.txt", "\nText\n"}};
    for (const auto& [file, text] : faults) {
        std::map<std::string, std::string> broken = pages;
        if (text) {
            broken[file] = text;
        } else {
            broken.erase(file);
        }
        EXPECT_THAT([&] { Pack("pages", broken); }, FailsWith(std::string(file) + ": a page needs a title")) << file;
    }
}

TEST(TableStep, StopsAtASourceThatIsNoSoundTable) {
    // The last two cases differ by one letter: data_yarns.json is unknown as a table, while an
    // empty data_yarn.json is accepted and the step then stops because another table has no
    // source.
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {"data_yarn.json", R"([{"id": 1}, {"id": 1}])", "data_yarn.json: 1 occurs twice"},
        {"data_yarn.json", R"([{"abilityID": [[1], [1, 2]]}])", "differ in length"},
        {"data_yarns.json", "[]", "data_yarns.json: is no table"},
        {"data_yarn.json", "[]", "has no source of data/"},
    };
    for (const auto& [name, text, message] : faults) {
        const auto run = [&] { Pack("tables", {{name, text}}); };
        EXPECT_THAT(run, FailsWith(message));
    }
}

TEST(TableStep, ChecksAcrossTables) {
    GameTables packed;
    packed.Load(FolderReader(Resources::Folder()), Deployment::Development().tablePassPhrase);

    // Lambdas without captures convert to the plain function pointers of this list. Each one
    // breaks a single rule, such as 19 stages where a chapter has 20.
    const std::pair<void (*)(GameTables&), const char*> faults[] = {
        {[](GameTables& tables) { tables.im_stageStruct.stageCounts[1] = 19; },
         "data_struct_im.json: 1: a chapter has 20"},
        {[](GameTables& tables) { tables.chapterDatas[1].restrictMedal = 61; },
         "data_chapter.json: 1: needs more medals"},
        {[](GameTables& tables) { tables.yarnDatas[0].abilityID[0][2] = -4; }, "there is no ability -4"},
        {[](GameTables& tables) { tables.potionDatas.erase(YarnKinds::Pet); }, "every kind has two potions"},
        {[](GameTables& tables) { tables.dailyMissionDatas[0].id = tables.achievementDatas[0].id; },
         "also the id of an achievement"},
    };
    for (const auto& [damage, message] : faults) {
        // Damage goes into a fresh copy, otherwise the faults would pile up and an earlier one
        // could be reported again.
        GameTables tables = packed;
        damage(tables);
        EXPECT_THAT([&] { pack::CheckTables(tables, "tables"); }, FailsWith(message));
    }
}

}  // namespace
