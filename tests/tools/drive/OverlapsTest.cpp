/*
 * Builds small scenes from XML and checks which labels drive::FindOverlaps reports, and over what.
 * The first test runs a table of still scenes, many of them pairs that differ in one respect and
 * so pin down one rule each. The second moves a list under a bar, because there the answer depends
 * on how far the list can still scroll. Both turn each overlap into "label over other", so a node
 * whose name matters has one in its XML.
 */
#include "engine/scene/Templates.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Overlaps.h"

namespace {

using OverlapsTest = EngineTest;

TEST_F(OverlapsTest, FindsTextsOverOtherTextsAndOverButtonsThatTheyDoNotBelongTo) {
    struct Case {
        const char* what;
        // Empty where the texts may lie as they do.
        std::vector<std::string> overlaps;  // "label over other"
        const char* xml;
    };
    // Neighbouring cases mark the limits of a rule. An opaque white panel between two labels hides
    // the lower one, while a black one at half alpha leaves it readable and reported. A picture
    // counts as another thing's where its node also shows a text, which is why the otherwise idle
    // "Purl" stands in those scenes; the same picture in a node without a text is bare ground. A
    // blocking layer excuses the label below when it fills their shared parent of 300, but not
    // when it covers only 200 of it.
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
        {"over what lies beneath a popup's dim",
         {"b over a"},
         R"(<Image name="btn" with="Button" size="200 80"/><Label name="b" text="Yarn" pos="0 -20"/><Node><Image
                name="plate" color="#ffffff" size="60 30" pos="70 -10"/><Label text="Purl" pos="0 200"/></Node><Node anchor="fill"><Image
                color="#000000@0.6" anchor="fill"/><Label name="a" text="Tap the screen" pos="0 -10"/></Node>)"},
        {"over the backdrop",
         {},
         R"(<Image name="dim" with="Button" color="#000000@0.5" anchor="fill"/><Label name="a" text="Tap"/>)"},
        {"across another thing's picture",
         {"a over plate"},
         R"(<Node><Image name="plate" color="#ffffff" size="60 30" pos="40 0"/><Label text="Purl" pos="0 200"/></Node><Label name="a"
                text="Wool yarn"/>)"},
        {"under another thing's picture",
         {"a over tag"},
         R"(<Label name="a" text="Wool"/><Node><Image name="tag" color="#ffffff" size="40 60" pos="20 0"/><Label text="Purl" pos="0 200"/></Node>)"},
        {"on a card",
         {},
         R"(<Node><Image color="#ffffff" size="300 100"/><Label pos="0 200"/></Node><Label name="a" text="Wool"/>)"},
        {"over a bare ground",
         {},
         R"(<Node><Image color="#ffffff" size="60 30" pos="40 0"/></Node><Label name="a" text="Wool yarn"/>)"},
        {"beside its own icon",
         {},
         R"(<Node><Image color="#ffffff" size="30" pos="20 0"/><Label name="a" text="Wool"/></Node>)"},
        {"under a layer that shuts its part",
         {},
         R"(<Node size="300"><Node anchor="fill"><Label name="a" text="31"/></Node><Node anchor="fill" blocks="true"><Image
                name="cloud" color="#ffffff" size="60 30" pos="20 0"/><Label text="Purl" pos="0 120"/></Node></Node>)"},
        {"under a layer that shuts only a part of its part",
         {"a over cloud"},
         R"(<Node size="300"><Node anchor="fill"><Label name="a" text="31"/></Node><Node size="200" blocks="true"><Image
                name="cloud" color="#ffffff" size="60 30" pos="20 0"/><Label text="Purl" pos="0 80"/></Node></Node>)"},
        {"clipped away",
         {},
         R"(<Node clips="true" size="100" pos="0 300"><Label name="a" text="Wool" pos="0 -300"/></Node><Label
                name="b" text="Yarn"/>)"},
    };
    for (const Case& test : cases) {
        // A case may hold several nodes side by side, so one node that fills the screen is put
        // around them as the single root to search and destroy.
        Node* root = Templates::FromText(std::string("<Node anchor=\"fill\">") + test.xml + "</Node>");
        Step();
        std::vector<std::string> found;
        for (const drive::Overlap& overlap : drive::FindOverlaps(*root)) {
            found.push_back(overlap.label->name + " over " + overlap.other->name);
        }
        // Compares the whole list, so an overlap that is missing, unexpected or reported twice
        // fails the case. A failure doesn't end the loop: the tree is still destroyed and the next
        // case runs.
        EXPECT_EQ(found, test.overlaps) << test.what;
        root->Destroy();
    }
}

// A list scrolls its rows under a bar of its screen; the player scrolls them out again, unless the list is at its end.
TEST_F(OverlapsTest, TakesWhatAListScrollsUnderABarOnlyWhereItCanMoveNoFurther) {
    // The bar covers the top 60 units. "first" begins 10 below the top edge and so lies under it
    // from the start, while "later" begins at 420, well clear of it. The text "Bar" makes the
    // bar's node a thing of its own rather than a bare ground, and stands 300 down, away from both
    // rows.
    Node* root = Templates::FromText(R"(<Node anchor="fill">
        <ScrollView name="list" movement="clamped" anchor="fill">
          <Node name="content" anchor="fill-top" size="0 2400">
            <Label name="first" text="Wool" anchor="top" pos="0 -10" size="200 40"/>
            <Label name="later" text="Yarn" anchor="top" pos="0 -420" size="200 40"/>
          </Node>
        </ScrollView>
        <Node anchor="fill"><Image name="bar" color="#ffffff" anchor="fill-top" size="0 60"/><Label text="Bar" pos="0 -300"/></Node>
      </Node>)");
    Step();
    // Searches the tree anew at each call, since the content moves between the two checks.
    const auto found = [&] {
        std::vector<std::string> names;
        for (const drive::Overlap& overlap : drive::FindOverlaps(*root)) {
            names.push_back(overlap.label->name + " over " + overlap.other->name);
        }
        return names;
    };
    // The clamped list can't go down any further here, so the player has no way to bring "first"
    // out.
    EXPECT_EQ(found(), std::vector<std::string>{"first over bar"}) << "at the top end";
    Node* content = root->Find("content");
    // Moves "later" from -420 to -10, just where "first" was under the bar. Now the list can
    // scroll back by 410, so the same overlap no longer counts.
    content->SetY(content->Position().y + 410);
    Step();
    EXPECT_EQ(found(), std::vector<std::string>{}) << "with room to scroll it down again";
    root->Destroy();
}

}  // namespace
