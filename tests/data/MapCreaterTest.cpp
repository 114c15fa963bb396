/*
 * Cuts small hand-built grids into pictures through MapCreater and checks the lines and fixed
 * groups that come out. Filled gives grids of one colour, where line lengths can be worked out by
 * hand, and Ragged gives a repeatable irregular grid for the digest and rule checks. The pinned
 * digests cover the serialised picture, so a change to the cutting, to the order of lines or to
 * WriteStream shows up there.
 */
#include <random>

#include <gmock/gmock.h>

#include "data/MapCreater.h"
#include "foundation/Cipher.h"

namespace {

using testing::ElementsAreArray;

ColorGrid Filled(int width, int height, EdtColor color = {200, 0, 0, 255}) {
    ColorGrid grid(width, height);
    std::ranges::fill(grid.cells, color);
    return grid;
}

// Two colours and holes, in ragged areas that few walks cover.
ColorGrid Ragged() {
    ColorGrid grid(40, 30);
    // The standard fixes the sequence of minstd_rand, so the seed gives the same grid on every
    // platform; the digests below depend on it.
    std::minstd_rand random(3);
    for (EdtColor& cell : grid.cells) {
        const auto pick = static_cast<uint8_t>(random() % 8);
        // Picks 6 and 7 become holes with alpha 0 that still differ in red. Picks 0 to 5 become
        // opaque with red 0 or 200, so pick 3 gives 200.
        cell = pick >= 6 ? EdtColor{pick, 0, 0, 0} : EdtColor{static_cast<uint8_t>(pick % 2 * 200), 0, 0, 255};
    }
    return grid;
}

TEST(MapCreater, SplitsARunEvenlyAndFixesWhatIsTooShort) {
    const struct {
        int cells;
        int limit;
        std::vector<size_t> lines;
        // Twelve cells at limit 5 give 4, 4, 4 and not 5, 5, 2, since a line needs three cells.
        // With 21 cells no even split fits: four full lines leave one cell, which goes to a fixed
        // group.
        size_t fixedGroups;
    } cases[] = {{0, 5, {}, 0},         {2, 5, {}, 1}, {3, 5, {3}, 0}, {12, 5, {4, 4, 4}, 0}, {21, 5, {5, 5, 5, 5}, 1},
                 {23, 10, {8, 8, 7}, 0}};
    for (const auto& [cells, limit, lines, fixedGroups] : cases) {
        const FrameData picture = MapCreater(0).MakeFrameData(Filled(cells, 1), limit);
        std::vector<size_t> lengths;
        for (const LineData& line : picture.lineDatas) lengths.push_back(line.linePoints.size());
        EXPECT_THAT(lengths, ElementsAreArray(lines)) << cells;
        EXPECT_EQ(picture.fixedData.size(), fixedGroups) << cells;
    }
}

// If one of these changes, this client no longer agrees with the others in a battle. The grid is one on which the
// order of reusing pending slots shows.
TEST(MapCreater, CutsExactlyAsOtherClientsDo) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 10, "7dd9ee246575817c7ea30fe499cf5614"},
        {1, 15, "21eb6abe5a3af4f3b0ceb581554c3f16"},
        {2, 5, "fa9fcee1733ef80c83667b65578b27eb"},
        {3, 10, "0445246fd97b22e248e3ffe78aae6962"},
    };
    for (const auto& [selection, limit, digest] : cases) {
        Bytes stream;
        MapCreater(selection).MakeFrameData(Ragged(), limit).WriteStream(stream);
        EXPECT_EQ(Cipher::Hex(Cipher::Md5(stream)), digest) << selection;
    }
    // A negative selection cuts like selection 0.
    EXPECT_EQ(MapCreater(-3).MakeFrameData(Ragged(), 10), MapCreater(0).MakeFrameData(Ragged(), 10));
}

TEST(MapCreater, RandomPatternsListEveryCellOnceInOpaquePaths) {
    const ColorGrid grid = Ragged();
    const FrameData picture = MapCreater(7).MakeFrameData(grid, 6);

    // Counts how often each cell is listed. Holes count too: lines must be opaque, so holes can
    // only arrive through the fixed groups.
    std::vector<int> listed(grid.cells.size());
    for (const FixedData& group : picture.fixedData) {
        for (const int cell : group.points) ++listed.at(cell);
    }
    for (const auto& [color, cells] : picture.lineDatas) {
        EXPECT_TRUE(cells.size() >= 3 && cells.size() <= 6 && color.a != 0);
        for (size_t i = 0; i < cells.size(); ++i) {
            ++listed.at(cells[i]);
            EXPECT_EQ(grid.cells.at(cells[i]), color);
            if (i == 0) continue;
            // Compares coordinates, not indices, because neighbouring indices can lie at opposite
            // ends of two rows. A distance of one also rules out diagonal steps.
            const Coordinate step =
                Coordinate::FromPoint(cells[i], grid.width) - Coordinate::FromPoint(cells[i - 1], grid.width);
            EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1);
        }
    }
    EXPECT_THAT(listed, testing::Each(1));
}

// The limit holds for each side, not for the number of cells: 127 by 127 passes with 16129 cells,
// while 128 by 1 throws.
TEST(MapCreater, TakesTheLargestGridAndNoLarger) {
    EXPECT_EQ(MapCreater(0).MakeFrameData(Filled(127, 127, {}), 5).AllLineCount(), 0);
    EXPECT_THROW(MapCreater(0).MakeFrameData(Filled(128, 1), 5), std::invalid_argument);
}

}  // namespace
