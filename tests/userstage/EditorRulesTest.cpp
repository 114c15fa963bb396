/*
 * Checks the rules of the stage editor and the gallery without any screen: drawing, filling and
 * undoing on the canvas, the palette of a photo, titles, marks, the season pager and rented
 * colours. Most cases are pure calls with a value on each side of a limit. The canvas tests count
 * cells of a colour on a white board of 16 by 16.
 */
#include <gmock/gmock.h>

#include "state/UserInfo.h"
#include "userstage/editor/CanvasPalette.h"
#include "userstage/editor/ColorPanel.h"
#include "userstage/editor/PixelCanvas.h"
#include "userstage/editor/StageTitle.h"
#include "userstage/gallery/AC_GrandPrix.h"
#include "userstage/gallery/ShowRoomNode.h"

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 200, 255};

class PixelCanvasTest : public testing::Test {
protected:
    PixelCanvasTest() { canvas.Reset(Bitmap(16, 16, PixelCanvas::kWhite)); }

    int64_t Count(Color32 color) const { return std::ranges::count(canvas.Cells().Pixels(), color); }

    PixelCanvas canvas;
};

TEST_F(PixelCanvasTest, BrushesAndLinesStopAtTheEdge) {
    canvas.DrawPixel({0, 0}, 3, kRed);
    // Only the part of the brush that lies on the board is drawn, here six cells.
    EXPECT_EQ(Count(kRed), 6);
    canvas.DrawLine({20, 9}, {10, 9}, 0, kBlue);
    // The line starts off the board: of columns 20 to 10, just 15 to 10 exist.
    EXPECT_EQ(Count(kBlue), 6);
}

TEST_F(PixelCanvasTest, AFillDoesNotLeakThroughADiagonal) {
    canvas.DrawLine({0, 0}, {15, 15}, 0, kRed);
    canvas.FillPixel({15, 0}, kBlue);
    // The diagonal takes 16 of the 256 cells and leaves 120 on each side.
    EXPECT_EQ(Count(kBlue), 120);
    // Filling with the colour already there must end at once and change nothing.
    canvas.FillPixel({15, 0}, kBlue);
    EXPECT_EQ(Count(PixelCanvas::kWhite), 120);
}

TEST_F(PixelCanvasTest, UndoReaches29StepsBack) {
    for (int i = 0; i < 35; ++i) {
        canvas.PushStack();
        // Each step paints a cell of its own, so the red cells left are the steps not undone: 35 -
        // 29 = 6. The undos beyond that do nothing.
        canvas.DrawPixel({i % 16, i / 16}, 0, kRed);
    }
    for (int i = 0; i < 40; ++i) canvas.OnBackStack();
    EXPECT_EQ(Count(kRed), 6);
}

TEST(CanvasPaletteTest, APhotoOffersItsOwnColoursDarkestFirst) {
    Bitmap cells(4, 1);
    cells.At(0, 0) = cells.At(3, 0) = kRed;
    cells.At(1, 0) = kBlue;
    EXPECT_THAT(CanvasPalette::OfPhoto(cells), testing::ElementsAre(kBlue, kRed));
}

TEST(StageTitleTest, NamesTheFirstRuleThatIsBroken) {
    // The last title has 15 letters but far more bytes, so the limit of 15 counts characters.
    for (const char* title : {"fifteen letters", "고양이 ねこ 貓", "Phở nóng 2", "가나다라마바사아자차카타파하가"}) {
        EXPECT_EQ(StageTitle::FaultOf(title), nullptr) << title;
    }
    EXPECT_STREQ(StageTitle::FaultOf(""), "_stage_name_empty_error");
    // This title breaks two rules, its length and its exclamation mark; the length is named first.
    EXPECT_STREQ(StageTitle::FaultOf("sixteen letters!"), "_stage_make_limit_error");
    EXPECT_STREQ(StageTitle::FaultOf("Hi!"), "_stage_make_lng_error");
    EXPECT_STREQ(StageTitle::FaultOf("🍓"), "_stage_make_lng_error");
}

TEST(GalleryRulesTest, MarksFollowAgeAndLikes) {
    using enum ShowRoomNode::Mark;
    constexpr int64_t kHour = 3'600'000;
    // A young stage is hot from 11 likes, an older one great from 31; below that the one is new
    // and the other has no mark.
    EXPECT_EQ(ShowRoomNode::MarkOf(11, 47 * kHour), Hot);
    EXPECT_EQ(ShowRoomNode::MarkOf(10, 47 * kHour), New);
    EXPECT_EQ(ShowRoomNode::MarkOf(31, 49 * kHour), Great);
    EXPECT_EQ(ShowRoomNode::MarkOf(30, 49 * kHour), None);
}

TEST(GalleryRulesTest, ThePagerCentresTheSeasonWherePossible) {
    // Each case is season, last, first. The first is the season less 2, but at most the last less
    // 4: 4 of 9 gives 2, 9 of 9 gives 5. A season below 2 gives 0.
    const std::array<int, 3> cases[] = {{2, 2, -2}, {0, 2, 0}, {9, 9, 5}, {4, 9, 2}, {1, 9, 0}};
    for (const auto& [season, last, first] : cases) EXPECT_EQ(AC_GrandPrix::StandIdx(season, last), first);
}

// However often a stage or a reset names a rented set, its uses end at none, as the server counts them.
TEST(ColorPanelTest, ARentedSetCountsDownToNoneAndNoFurther) {
    // One use is left and the set is named twice, so an unguarded count would end at -1.
    UserInfo::UpdatePalette(7, false, 1);
    google::protobuf::RepeatedField<int> used;
    used.Add(7);
    used.Add(7);
    ColorPanel::SpendRentals(used);
    EXPECT_EQ(UserInfo::GetPalette(7)->activecount(), 0);
    // UserInfo is shared by all tests, so the set is left with no uses.
    UserInfo::UpdatePalette(7, false, 0);
}

}  // namespace
