// Every name of the tables, in every language, in every label that shows it: laid out at the label's own size and
// rules, it fits without shrinking under the label's least size, and nothing lies over it.
#include <map>
#include <regex>
#include <set>

#include "data/DataMgr.h"
#include "data/Language.h"
#include "data/LanguageFile.h"
#include "data/TKUtility.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "meta/shop/ItemTexts.h"
#include "tests/support/ClientTest.h"
#include "tools/drive/Overlaps.h"

namespace {

enum class Names { Gifts, Items, Furniture, Rewards, Yarns, YarnFullNames, YarnKinds, Stages, Missions };

struct Placement {
    const char* shownIn;  // a template, or a part as "part:Name"
    const char* label;    // its path below the template's root
    Names names;
    const char* text = "{0}";  // what stands around the name
    // What is shown together with the label, where the template holds more: one of the bars that take turns, the
    // first cell of a list that its screen fills.
    const char* together = "";
    const char* hidden = "";  // a part of the template that code hides while the label shows
};

// Gifts are the potions and candies that a clear or a level-up hands out.
constexpr int kFirstGift = 100000;
constexpr int kLastGift = 100989;
constexpr double kFrame = 1.0 / 60;
constexpr float kSettleSeconds = 1;  // for what a template tweens in

const Placement kPlacements[] = {
    {"scene_ui/Pop_SingleResult", "candyItemObj/candyNameText", Names::Gifts},
    {"scene_ui/Pop_SingleResult", "txtStageName", Names::Stages, "[188] {0}"},
    {"prefab_ui/Pop_Yarn_LevelUp", "candyNameText", Names::Gifts},
    {"part:MissionRow", "txtTitle", Names::Missions},
    {"prefab_ui/Pop_BattlePassReward", "getFreeBtn/itemName", Names::Rewards, "{0}", "getFreeBtn"},
    {"part:ShopItemRow", "itemName", Names::Rewards},
    {"part:YarnCapsule", "txtYarnName", Names::YarnFullNames},
    {"prefab_ui/Pop_FriendDetail", "txtYarnName", Names::YarnFullNames, "Lv.30 {0}"},
    {"prefab_ui/AC_Combine", "txtYarnName", Names::Yarns},
    {"lobby/Tab_PhotoFrame", "photoName", Names::Stages},
    {"scene_ui/Pop_PhotoInfo", "photoSimpleNameText", Names::Stages, "{0}", "", "flagRoot"},
    {"scene_ui/Pop_PhotoInfo", "photoNameText", Names::Stages, "{0}", "", "simpleTitleBar"},
    {"stageflow/PlayBars", "topUI_Big/txtStageName", Names::Stages, "{0}", "topUI_Big"},
    {"stageflow/PlayBars", "bottomUI_Basic/txtStageName", Names::Stages, "{0}", "bottomUI_Basic"},
    {"trailer/FurnitureBook", "nameText", Names::Furniture, "{0}", "UI_Node_Furniture"},
    {"trailer/FurnitureCombine", "nameText", Names::Furniture},
    {"scene_ui/Pop_Trailer_Gridobject_Info", "nameText", Names::Furniture},
    {"trailer/YarnCell", "tagText", Names::YarnKinds},
};

class NamesFitTest : public ClientTest {
protected:
    NamesFitTest() {
        Play("lobby");
        const std::optional<Bytes> file = Resources::Read(Language::kCommonFile);
        const std::regex numbered("_(item|furniture_name|yarn_name|yarn_kinds|stage_name|mission_achieve)_(\\d+)");
        for (const auto& [key, text] : ReadLanguageFile(AsText(file.value()), Language::English)) {
            std::smatch match;
            if (std::regex_match(key, match, numbered)) ids[match[1]].insert(std::stoi(match[2]));
        }
        // Of yarns and furniture, those that the tables hold; the texts also name a stand-in for an unknown yarn.
        ids["yarn_name"].clear();
        for (const YarnData& yarn : DataMgr::yarnDatas) ids["yarn_name"].insert(yarn.id);
        ids["furniture_name"].clear();
        for (const FurnitureData& piece : DataMgr::furnitureDatas) ids["furniture_name"].insert(piece.id);
    }
    ~NamesFitTest() override { DataMgr::ChangeLangauge(Language::English, true); }

    // The names of one kind in the current language, each once.
    std::set<std::string> NamesOf(Names names) {
        std::set<std::string> shown;
        const auto each = [&](const char* kind, auto name) {
            for (const int id : ids[kind]) shown.insert(name(id));
        };
        const auto text = [](const char* key) { return [key](int id) { return DataMgr::GetString(Format(key, id)); }; };
        switch (names) {
            case Names::Gifts:
                for (const int id : ids["item"]) {
                    if (id >= kFirstGift && id <= kLastGift) shown.insert(ItemTexts::Name(id));
                }
                break;
            case Names::Items: each("item", ItemTexts::Name); break;
            case Names::Furniture: each("furniture_name", ItemTexts::Name); break;
            case Names::Rewards:
                for (const char* kind : {"item", "furniture_name", "yarn_name"}) each(kind, ItemTexts::Name);
                break;
            case Names::Yarns: each("yarn_name", ItemTexts::Name); break;
            case Names::YarnFullNames: each("yarn_name", TKUtility::YarnFullName); break;
            case Names::YarnKinds: each("yarn_kinds", text("_yarn_kinds_{0}")); break;
            case Names::Stages: each("stage_name", DataMgr::GetStageName); break;
            case Names::Missions: each("mission_achieve", text("_mission_achieve_{0}")); break;
        }
        return shown;
    }

    void RunFor(float seconds) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) session.GetGame().Step(kFrame);
    }

    static Node* Build(const Placement& placement) {
        const std::string_view shownIn = placement.shownIn;
        if (shownIn.starts_with("part:")) {
            Node* holder = Templates::FromText(R"(<Node anchor="fill"/>)");
            Templates::InstantiatePart(shownIn.substr(5), holder);
            return holder;
        }
        return Templates::Instantiate(shownIn);
    }

    // Why the label does not show its text whole, or nothing.
    static std::string Fault(Node& shown, Label& label) {
        if (label.Overflows()) return "it does not fit";
        const Rect ink = label.node->ToWorld().Bounds(label.InkRect());
        if (ink.Intersection(Screen::Canvas()) != ink) return "it runs off the screen";
        for (const drive::Overlap& overlap : drive::FindOverlaps(shown)) {
            if (overlap.label.Get() == label.node) return "it lies over " + overlap.other->Path();
            if (overlap.other.Get() == label.node) return "it lies under " + overlap.label->Path();
        }
        return "";
    }

    std::map<std::string, std::set<int>> ids;
};

TEST_F(NamesFitTest, EveryNameFitsEveryLabelThatShowsIt) {
    std::vector<std::string> faults;
    for (const Placement& placement : kPlacements) {
        Node* root = Build(placement);
        Node* labelNode = root->Find(placement.label);
        ASSERT_TRUE(labelNode) << placement.shownIn << " has no " << placement.label;
        Label& label = *labelNode->Get<Label>();
        for (Node* node = labelNode; node && node != root->Parent(); node = node->Parent()) node->SetActive(true);
        if (*placement.hidden) root->Find(placement.hidden)->SetActive(false);
        Node* shown = *placement.together ? root->Find(placement.together) : root;
        ASSERT_TRUE(shown) << placement.shownIn << " has no " << placement.together;
        RunFor(kSettleSeconds);
        for (int language = 0; language < Language::Count; ++language) {
            DataMgr::ChangeLangauge(language, true);
            for (const std::string& name : NamesOf(placement.names)) {
                label.SetText(Format(placement.text, name));
                session.GetGame().Step(kFrame);
                if (const std::string fault = Fault(*shown, label); !fault.empty()) {
                    faults.push_back(fmt::format("{} {} in {}: {:?}: {}", Language::kCodes[language], placement.label,
                                                 placement.shownIn, label.Text(), fault));
                }
            }
        }
        root->Destroy();
        session.GetGame().Step(kFrame);
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{} names do not show whole:\n{}", faults.size(),
                                               fmt::join(faults, "\n"));
}

}  // namespace
