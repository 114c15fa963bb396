// The message and pay popups show their title on a ribbon beside a sign: in every language, every title that they are
// given fits the room beside the sign and lies clear of it.
#include "data/DataMgr.h"
#include "data/Language.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Label.h"
#include "tests/support/ClientTest.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The titles that the game gives these popups, and the one that they show without.
constexpr const char* kTitles[] = {"_timer_onetime",
                                   "_ad_msg_line_stage_title",
                                   "_ad_stage_clear_bonus_title",
                                   "_auto_connect_charge",
                                   "_common_alarm",
                                   "_common_help",
                                   "_report",
                                   "_special_size"};

class PopupTitlesTest : public ClientTest {
protected:
    PopupTitlesTest() { Play("lobby"); }
    ~PopupTitlesTest() override { DataMgr::ChangeLangauge(Language::English, true); }
};

TEST_F(PopupTitlesTest, EveryTitleFitsBesideItsSignInEveryLanguage) {
    std::vector<std::string> faults;
    for (const char* popup : {"system/pfPopup", "system/pfBuy"}) {
        Node* root = Templates::Instantiate(popup);
        Label& title = *root->Find("txtTitle")->Get<Label>();
        const Node& sign = *root->Find("titleSymbol")->Parent();
        for (int language = 0; language < Language::Count; ++language) {
            DataMgr::ChangeLangauge(language, true);
            for (const char* key : kTitles) {
                title.SetText(DataMgr::GetString(key));
                session.GetGame().Step(kFrame);
                const Rect ink = title.node->ToWorld().Bounds(title.InkRect());
                const char* fault = title.Overflows()                ? "does not fit"
                                    : ink.Overlaps(sign.WorldRect()) ? "runs into the sign"
                                                                     : nullptr;
                if (!fault) continue;
                faults.push_back(fmt::format("{} {} {:?}: {}", popup, Language::kCodes[language], title.Text(), fault));
            }
        }
        root->Destroy();
        session.GetGame().Step(kFrame);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
