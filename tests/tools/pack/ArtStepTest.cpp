/*
 * Runs the "art" pack step on a small content tree in a temporary folder and reads back the sheets
 * it writes. The fixture lays down a palette and a shared tile, which tests then use, change or
 * pack twice to see what is drawn again. The last test calls the glyph and grid functions
 * directly, with no files.
 */
#include <gmock/gmock.h>

#include "engine/graphics/SpriteSheet.h"
#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/art/ColorGrid.h"
#include "tools/pack/art/Glyph.h"

namespace {

namespace fs = std::filesystem;

class ArtStepTest : public testing::Test {
protected:
    ArtStepTest() {
        Files::WriteText(root / "content/ui/parts/Palette.xml", R"(<Color name="red" value="#FF0000"/>)");
        WriteTile(4);
    }

    void WriteArt(const std::string& path, const std::string& text) {
        Files::WriteText(root / "content/art" / path, text);
    }
    void WriteTile(int height) {
        WriteArt("shared/_tile.svg", fmt::format(R"(<svg width="4" height="{}" data-color="#0000FF">
                                                      <rect width="4" height="2" fill="$color"/></svg>)",
                                                 height));
    }
    // Each call uses the same four folders, so a second one finds what the first left there.
    void Pack() { pack::PackStep::All().at("art")({root / "content", root / "out", root / "cdn", root / "scratch"}); }
    std::vector<Sprite> Sheet(const std::string& name) {
        return SpriteSheet::Parse(Files::Read(root / "out" / (name + ".sheet")).value())->Sprites();
    }

    TemporaryFolder folder;
    fs::path root = folder.path;
};

// Names sort by their numbers: ic_1, ic_2, ic_10, where plain text order would put ic_10 before
// ic_2.
TEST_F(ArtStepTest, GathersASheetFromItsFilesInTheOrderOfTheirNames) {
    WriteArt("a/one.sprites", "# A remark\nic_10 svg shared/_tile color=red size=8 border=\"1 2 3 4\"\nic_1 emoji 🧶");
    WriteArt("a/ic_2.svg", R"(<svg width="4" height="4"><part src="shared/_tile" x="2" y="4"/></svg>)");
    Pack();

    const std::vector<Sprite> sprites = Sheet("a");
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[1].Name(), "ic_2");
    // The part's x and y place the tile's middle, so its painted upper half fills the lower half
    // of this picture: 4 by 2 units, at 2 pixels each.
    EXPECT_EQ(sprites[1].Pixels().VisibleArea(), (PixelRect{0, 0, 8, 4}));
    EXPECT_EQ(sprites[2].Size(), Vec2(8));
    EXPECT_EQ(sprites[2].Shape().border, (Border{2, 4, 6, 8}));
    // Row 15 is the top one, as rows count from the bottom; the line's red replaces the tile's own
    // blue.
    EXPECT_EQ(sprites[2].Pixels().At(0, 15), (Color32{255, 0, 0, 255}));
}

// Sheet a uses the changed tile, b has no change, c loses its sources and d gains a pages file.
TEST_F(ArtStepTest, DrawsAgainExactlyTheSheetsThatAChangeTouches) {
    WriteArt("a/list.sprites", "tile svg shared/_tile");
    WriteArt("b/list.sprites", "ball emoji 🧶");
    WriteArt("c/list.sprites", "ball emoji 🧶");
    WriteArt("d/list.sprites", "ball emoji 🧶");
    Pack();
    for (const char* sheet : {"out/b.sheet", "out/d.sheet"}) Files::WriteText(root / sheet, "left alone");
    fs::remove_all(root / "content/art/c");
    WriteTile(6);
    WriteArt("d/pages.txt", "ball");
    Pack();

    EXPECT_EQ(Sheet("a").at(0).Size(), Vec2(4, 6));
    EXPECT_EQ(Files::ReadText(root / "out/b.sheet"), "left alone");
    EXPECT_FALSE(fs::exists(root / "out/c.sheet"));
    EXPECT_NE(Files::ReadText(root / "out/d.sheet"), "left alone") << "drawn again for the pages file written since";
}

TEST_F(ArtStepTest, NamesTheLineAtFault) {
    for (const std::string line : {"x emoji abc", "x svg nowhere", "x paint 🧶", "x emoji 🧶 size=big", "x"}) {
        WriteArt("a/list.sprites", "\n" + line);
        EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<pack::ContentError>(testing::HasSubstr("list.sprites:2")))
            << line;
    }
}

TEST(ColorGrid, KeepsTheShapeAndTheSeedsOfAWatermelonInFewColours) {
    const Bitmap grid = pack::ReduceToGrid(pack::DrawGlyph("🍉"), 13, 5);
    const std::set<Color32> colors(grid.Pixels().begin(), grid.Pixels().end());
    // One more than the five asked for, as the empty cells count as a colour too.
    EXPECT_LE(colors.size(), 5u + 1);
    EXPECT_EQ(grid.At(12, 12), Color32());
    EXPECT_TRUE(std::ranges::any_of(colors, [](Color32 c) { return c.a == 255 && c.r < 80 && c.g < 80; }));
}

}  // namespace
