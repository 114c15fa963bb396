// Words keep to their room, in every language: the picture tutorials of several pages set the words of every page at
// one size (a page whose text would just miss one line wraps it rather than shrinking it below its neighbours), and
// the ready popup's item limits stand apart from each other.
#include "data/DataMgr.h"
#include "data/Language.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "tests/support/ClientTest.h"
#include "ui/popups/Pop_GraphicTuto.h"

namespace {

constexpr double kFrame = 1.0 / 60;

constexpr const char* kHelps[] = {
    "Pop_Help_Stage_All",           "Pop_Help_Stage_1",   "Pop_Help_Stage_3",    "Pop_Help_ItemStage_All",
    "Pop_Help_ItemStage_OpenBomb1", "Pop_Help_LineStage", "Pop_Help_Collection", "Pop_Help_Trailer_Place",
    "Pop_Help_Trailer_CamingCar"};

class TextRoomTest : public ClientTest {
protected:
    TextRoomTest() { Play("lobby"); }
    ~TextRoomTest() override { DataMgr::ChangeLangauge(Language::English, true); }

    // The size that each page's words are shown at, page by page.
    std::vector<float> ShownSizes(const char* help) {
        const Ref<Pop_GraphicTuto> popup = Pop_GraphicTuto::Present(help);
        session.GetGame().Step(kFrame);
        std::vector<float> sizes;
        const Node& content = *popup->node->Find("content");
        for (size_t page = 0; page < content.Children().size(); ++page) {
            for (const auto& child : content.Children()) {
                if (!child->ActiveInHierarchy()) continue;
                if (Node* words = child->Find("txtHelp")) sizes.push_back(words->Get<Label>()->ShownFontSize());
            }
            popup->OnNext();
            session.GetGame().Step(kFrame);
        }
        popup->node->Destroy();
        session.GetGame().Step(kFrame);
        return sizes;
    }
};

TEST_F(TextRoomTest, EveryPageOfAHelpShowsItsWordsAtOneSize) {
    std::vector<std::string> faults;
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(language, true);
        for (const char* help : kHelps) {
            const std::vector<float> sizes = ShownSizes(help);
            ASSERT_GE(sizes.size(), 2u) << help;
            if (std::ranges::max(sizes) - std::ranges::min(sizes) < 0.5f) continue;
            faults.push_back(fmt::format("{} {}: {}", help, Language::kCodes[language], fmt::join(sizes, " ")));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_F(TextRoomTest, TheReadyPopupsItemLimitsStandApart) {
    constexpr float kLeastGap = 14;
    std::vector<std::string> faults;
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(language, true);
        Play("ready 10000");
        Play("run 1");
        std::vector<Rect> inks;
        for (Label* label : Scenes::Root().GetAllInChildren<Label>()) {
            if (label->node->name == "txtMax" && label->node->ActiveInHierarchy())
                inks.push_back(label->node->ToWorld().Bounds(label->InkRect()));
        }
        ASSERT_EQ(inks.size(), 4u);
        std::ranges::sort(inks, {}, [](const Rect& ink) { return ink.min.x; });
        for (size_t i = 1; i < inks.size(); ++i) {
            if (inks[i].min.x - inks[i - 1].max.x >= kLeastGap) continue;
            faults.push_back(
                fmt::format("{}: {:.1f} apart", Language::kCodes[language], inks[i].min.x - inks[i - 1].max.x));
        }
        Play("back");
        Play("gone Pop_StageReady");
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
