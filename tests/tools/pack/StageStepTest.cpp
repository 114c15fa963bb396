/*
 * Runs the "stages" pack step on a small content tree and loads the result through StageLibrary,
 * as a reader of the packed files would. The fixture writes a chapter of two stages: a flag drawn
 * by hand with its lines, and a second picture that the step cuts into lines itself. Tests rewrite
 * either one and pack again in the same folders. FindAmbiguousLine, which tells whether a stage
 * needs a guess, is tested first by itself and later on a cut drawing.
 */
#include <gmock/gmock.h>

#include "data/Elimination.h"
#include "data/StageLibrary.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/PackStep.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Makes a picture of red lines. A cell's number is y * width + x, so in a picture 3 wide the cell
// 5 is x 2, y 1.
FrameData Lines(uint8_t width, uint8_t height, const std::vector<RecordArray<int16_t>>& lines) {
    FrameData picture;
    picture.width = width;
    picture.height = height;
    for (const auto& cells : lines) picture.lineDatas.push_back({{255, 0, 0, 255}, cells});
    return picture;
}

// The result is the number of a line, so 0 names the first line and only nullopt means that no
// guess is needed. In the first picture the cells 0, 6 and 8 belong to no line and offer no other
// way.
TEST(EliminationTest, TellsStagesThatNeedAGuessFromThoseThatDoNot) {
    // Line 0 could turn at cell 2 or 4, but line 1 has no way round 4.
    EXPECT_EQ(FindAmbiguousLine(Lines(3, 3, {{1, 2, 5}, {3, 4, 7}})), std::nullopt);
    // A square can be filled row by row or column by column.
    EXPECT_EQ(FindAmbiguousLine(Lines(3, 3, {{0, 1, 2, 5, 4, 3, 6, 7, 8}})), 0);
}

constexpr const char* kFlag = R"(color r #FF0000
color b #0000FF
row b..
row rrr
row rrr
row rrr
row rrr
row rrr
line 0,4 1,4 2,4
line 0,3 1,3 2,3
line 0,2 1,2 2,2
line 0,1 1,1 2,1
)";

class StageStepTest : public testing::Test {
protected:
    StageStepTest() {
        Write("ui/parts/Palette.xml", R"(<Color name="red" value="#FF0000"/>)");
        Write("art/ui/stitch.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#FFF"/></svg>)");
        Write("tables/ruledata.json", R"({"playTime_iw_x1": 12})");
        Write("tables/data_struct.json", R"({"stageCounts": []})");
        // Must agree with the two stages that WriteStages puts into the chapter, or the step
        // throws.
        Write("tables/data_struct_im.json", R"({"stageCounts": [2]})");
        Write("tables/data_struct_line.json", R"({"stageCounts": []})");
        WriteStages("🍎 12 5 6", "line 2,0 1,0 0,0");
    }

    void Write(const std::string& path, const std::string& text) { Files::WriteText(root / "content" / path, text); }
    void WriteStages(const std::string& secondStage, const std::string& lastLineOfFlag) {
        Write("stages/item_0.stages", fmt::format("theme {0}\nflag.grid {0}\n{1} {0}\n", "|a|b|c|d|e", secondStage));
        Write("stages/drawn/flag.grid", kFlag + lastLineOfFlag);
    }
    void Pack() {
        pack::PackStep::All().at("stages")({root / "content", root / "out", root / "cdn", root / "scratch"});
    }
    // Opens the library anew each time, so it reads what the latest Pack wrote.
    StagePtr Stage(int number) { return StageLibrary(FolderReader(root / "out")).GetStageData(number); }

    TemporaryFolder folder;
    const std::filesystem::path root = folder.path;
};

TEST_F(StageStepTest, PacksDrawingsAndGlyphsAndFollowsAChangedDrawing) {
    Pack();
    const FrameData flag = Stage(10000)->frameData;
    EXPECT_THAT(flag.lineDatas.at(4).linePoints, ElementsAre(2, 1, 0));
    EXPECT_EQ(flag.ToColorGrid().At(0, 5), (EdtColor{0, 0, 255, 255}));
    EXPECT_EQ(flag.ToColorGrid().At(1, 5).a, 0);

    const StagePtr apple = Stage(10001);
    EXPECT_EQ(apple->frameName, "_stage_name_10001");
    EXPECT_EQ(apple->frameData.width, 12);
    // The numbers after a picture are its side, the most colours and the most cells in a line,
    // here 12, 5 and 6.
    for (const LineData& line : apple->frameData.lineDatas) EXPECT_LE(line.linePoints.size(), 6u);
    EXPECT_TRUE(Files::Exists(root / "out/img_icon/ic_chapter_im_0.sheet"));

    // The same cells in the opposite order: the colours stay as they were, so only the order of
    // the points can show that the drawing was packed again.
    WriteStages("🍎 12 5 6", "line 0,0 1,0 2,0");
    Pack();
    EXPECT_THAT(Stage(10000)->frameData.lineDatas.at(4).linePoints, ElementsAre(0, 1, 2));
}

TEST_F(StageStepTest, NamesTheLineAtFault) {
    struct Case {
        const char* secondStage;
        const char* lastLineOfFlag;
        const char* message;
    };
    // Each case breaks one rule. An empty last line leaves the flag with four lines; 1,1 is
    // already in the line above; x 3 lies outside a width of 3; and the pear makes three stages
    // where the table says two.
    const Case cases[] = {
        {"🍎 12 5 6", "", "item_0.stages:2: needs at least 5 lines"},
        {"🍎 12 5 6", "line 0,0 1,0", "line 4 has fewer than 3 cells"},
        {"🍎 12 5 6", "line 0,0 2,0 1,0", "line 4 has a gap"},
        {"🍎 12 5 6", "line 0,0 1,0 1,1", "the cell 1,1 is used 2 times"},
        {"🍎 12 5 6", "line 0,5 0,4 0,3", "flag.grid:13: 0,4 has another colour"},
        {"🍎 12 5 6", "line 1,0 2,0 3,0", "flag.grid:13: \"3\" is not a number from 0 to 2"},
        {"🍎 128 5 6", "line 0,0 1,0 2,0", "item_0.stages:3: \"128\" is not a number from 1 to 127"},
        {"flag.grid", "line 0,0 1,0 2,0", "item_0.stages:3: another stage has this picture"},
        {"🍎 12 5 6 |a|b|c|d|e\n🍐 12 5 6", "line 0,0 1,0 2,0", "data_struct_im.json: the lists of stages hold [3]"},
    };
    for (const auto& [secondStage, lastLineOfFlag, message] : cases) {
        WriteStages(secondStage, lastLineOfFlag);
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<pack::ContentError>(HasSubstr(message)));
    }
}

TEST_F(StageStepTest, CutsADrawingWithoutLinesLikeAGlyph) {
    std::string halves = "color r #FF0000\ncolor b #0000FF\n";
    for (int row = 0; row < 6; ++row) halves += "row rrrbbb\n";
    Write("stages/drawn/halves.grid", halves);

    WriteStages("halves.grid 6 2 4", "line 2,0 1,0 0,0");
    Pack();
    const FrameData cut = Stage(10001)->frameData;
    const ColorGrid cells = cut.ToColorGrid();
    const EdtColor red = {255, 0, 0, 255};
    const EdtColor blue = {0, 0, 255, 255};
    for (int y = 0; y < 6; ++y) {
        // Cutting must keep the drawing's colours: columns 0 to 2 red, 3 to 5 blue.
        for (int x = 0; x < 6; ++x) EXPECT_EQ(cells.At(x, y), x < 3 ? red : blue) << x << "," << y;
    }
    EXPECT_GE(cut.lineDatas.size(), 5u);
    for (const LineData& line : cut.lineDatas) EXPECT_LE(line.linePoints.size(), 4u);
    EXPECT_EQ(FindAmbiguousLine(cut), std::nullopt);

    // The drawing has a side of 6 and two colours, so a side of 7 and a limit of one colour are
    // both refused.
    const std::pair<const char*, const char*> faults[] = {
        {"halves.grid 7 2 4", "item_0.stages:3: the drawing is not of that side"},
        {"halves.grid 6 1 4", "item_0.stages:3: the drawing has more colours than that"},
    };
    for (const auto& [stage, message] : faults) {
        WriteStages(stage, "line 2,0 1,0 0,0");
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<pack::ContentError>(HasSubstr(message)));
    }
}

}  // namespace
