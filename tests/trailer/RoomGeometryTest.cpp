/*
 * Checks the geometry of a room without drawing it: the order of its pieces, the cells they may
 * take, and the meshes of floor, wall grid and photo. Most expected values follow from counting
 * cells by hand. A last test covers the moods of YarnReactions.
 */
#include <gtest/gtest.h>

#include "data/trailer/TrailerUtility.h"
#include "engine/widgets/Mesh.h"
#include "trailer/room/FillTile.h"
#include "trailer/room/GridArray.h"
#include "trailer/room/GridDraw.h"
#include "trailer/room/GridSorter.h"
#include "trailer/scene/YarnReactions.h"

namespace {

// A piece that only keeps the order the sorter gives it, for the test to read.
struct Block final : ISortGridObject {
    Block(Vec2i origin, Vec2i size, AreaType area = AreaType::Floor) : origin(origin), size(size), area(area) {}

    Vec2i Origin() const override { return origin; }
    Vec2i Size() const override { return size; }
    AreaType PlaceArea() const override { return area; }
    void SetOrder(int newOrder) override { order = newOrder; }

    Vec2i origin;
    Vec2i size;
    AreaType area;
    int order = 0;
};

// The floor pieces get 100, 200 and 300 from back to front; the wall and the layer under the floor
// each start again at 100.
TEST(GridSorter, PutsWhatStandsBesideALongPieceInFrontOfIt) {
    Block sofa({8, 1}, {8, 2});
    Block lamp({2, 2}, {1, 1});
    Block plant({0, 0}, {1, 1});
    Block clock({3, 3}, {1, 1}, AreaType::LeftWall);
    Block rug({8, 8}, {4, 4}, AreaType::FloorBottom);
    GridSorter::AllSortObject({&lamp, &clock, &plant, &rug, &sofa}, 0, 100);
    EXPECT_EQ((std::array{lamp.order, sofa.order, plant.order, clock.order, rug.order}),
              (std::array{300, 200, 100, 100, 100}));
}

// A floor piece reaches from its origin towards 0, so 2 by 2 at 0,1 would need x -1. A wall piece
// reaches up: from y 9 it would need row 10. Shrinking the width from 12 to 9 must also take away
// x 9.
TEST(GridArray, RefusesFootprintsThatLeaveIt) {
    GridArray grid;
    grid.SetSize({12, 10});
    grid.SetSize({9, 10});
    const auto fits = [&](Vec2i origin, Vec2i size, AreaType area) {
        return grid.AreFree(TrailerUtility::Footprint(origin, size, area));
    };
    EXPECT_TRUE(fits({1, 1}, {2, 2}, AreaType::Floor));
    EXPECT_FALSE(fits({0, 1}, {2, 2}, AreaType::Floor));
    EXPECT_FALSE(fits({9, 1}, {1, 1}, AreaType::Floor));
    EXPECT_TRUE(fits({8, 8}, {1, 2}, AreaType::RightWall));
    EXPECT_FALSE(fits({8, 9}, {1, 2}, AreaType::RightWall));
}

TEST(FillTile, CutsTheLastTilesWithTheirPictures) {
    const Sprite skin(Texture::White());
    Mesh mesh;
    FillTile::FillFloorMesh(mesh, {9, 9}, {4, 4}, skin);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // Nine cells in tiles of 4 make 3 by 3 quads, and the last is one cell each way. Its front
    // corner is thus a quarter of the way down the picture, from 1 to 0.75.
    const MeshVertex& frontCorner = mesh.vertices[8 * 4 + 2];
    EXPECT_EQ(frontCorner.position, Vec2(0, -9));
    EXPECT_EQ(frontCorner.uv, skin.Uv().At({0.5f, 0.75f}));

    GridDraw::GenerationWallGrid(mesh, {9, 9}, 10);
    // Two ends for each line: a wall 9 wide and 10 high has 10 upright and 11 level lines, and
    // there are two walls.
    EXPECT_EQ(mesh.lines.size(), 2u * (10 + 10 + 11 + 11));
}

TEST(FillTile, APhotoShowsAllOfItsPartOfTheAtlas) {
    const Rect part{{0.25f, 0.5f}, {0.5f, 1}};
    Mesh mesh;
    FillTile::CreatePhoto(mesh, {2, 2}, true, part);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].uv, part.min);
    EXPECT_EQ(mesh.vertices[2].uv, part.max);
    EXPECT_EQ(mesh.vertices[2].position, Vec2(2, 1));
}

TEST(YarnReactions, AMoodNeedsMoreThanItsThreshold) {
    // 600 still gives the lower mood.
    EXPECT_EQ(YarnReactions::MoodOf(YarnRate::VeryLow, 600), 2);
    EXPECT_EQ(YarnReactions::MoodOf(YarnRate::VeryLow, 650), 3);
    EXPECT_EQ(YarnReactions::MoodOf(YarnRate::VeryHigh, 650), 0);
}

}  // namespace
