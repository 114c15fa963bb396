#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Overlaps.h"

namespace {

using OverlapsTest = EngineTest;

TEST_F(OverlapsTest, FindsTextsOverOtherTextsAndOverButtonsThatTheyDoNotBelongTo) {
    struct Case {
        const char* what;
        std::vector<std::string> overlaps;  // "label over other"
        const char* xml;
    };
    const Case cases[] = {
        {"apart", {}, R"(<Label name="a" text="Wool" pos="0 100"/><Label name="b" text="Yarn" pos="0 -100"/>)"},
        {"crossing",
         {"a over b"},
         R"(<Label name="a" text="Wool" pos="0 4"/><Label name="b" text="Yarn" pos="6 -4"/>)"},
        {"in its button", {}, R"(<Image name="btn" with="Button" size="200 80"><Label name="a" text="Go"/></Image>)"},
        {"over a button beside",
         {"a over btn"},
         R"(<Image name="btn" with="Button" size="80" pos="60 0"/><Label name="a" text="Longer"/>)"},
        {"two in one button",
         {"a over b"},
         R"(<Node name="btn" with="Button" size="300 80"><Label name="a" text="Wool"/><Label name="b" text="Yarn"
                pos="6 0"/></Node>)"},
        {"on a tap area beside it", {}, R"(<Node name="btn" with="Button" size="200 80"/><Label name="a" text="Go"/>)"},
        {"too faint to read",
         {},
         R"(<Label name="a" text="Wool" alpha="0.2"/><Label name="b" text="Yarn" pos="6 0"/>)"},
        {"layers of one look", {}, R"(<Label name="a" text="T"/><Label name="b" text="T" pos="0 -4"/>)"},
        {"placed by one row",
         {},
         R"(<Row spacing="-4"><Label name="a" text="Wool"/><Label name="b" text="Yarn"/></Row>)"},
        {"under a panel drawn between",
         {},
         R"(<Label name="a" text="Wool"/><Image color="#ffffff" size="300"/><Label name="b" text="Yarn" pos="6 0"/>)"},
        {"under a dim drawn between",
         {"a over b"},
         R"(<Label name="a" text="Wool"/><Image color="#000000@0.5" size="300"/><Label name="b" text="Yarn"
                pos="6 0"/>)"},
        {"over the backdrop",
         {},
         R"(<Image name="dim" with="Button" color="#000000@0.5" anchor="fill"/><Label name="a" text="Tap"/>)"},
        {"clipped away",
         {},
         R"(<Node clips="true" size="100" pos="0 300"><Label name="a" text="Wool" pos="0 -300"/></Node><Label
                name="b" text="Yarn"/>)"},
    };
    for (const Case& test : cases) {
        Node* root = Templates::FromText(std::string("<Node anchor=\"fill\">") + test.xml + "</Node>");
        Step();
        std::vector<std::string> found;
        for (const drive::Overlap& overlap : drive::FindOverlaps(*root)) {
            found.push_back(overlap.label->name + " over " + overlap.other->name);
        }
        EXPECT_EQ(found, test.overlaps) << test.what;
        root->Destroy();
    }
}

}  // namespace
