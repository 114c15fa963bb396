/*
 * Follows furniture from the login message into trailers, waiting lists and boxes, and back into
 * position codes. A piece has one record, found by its uuid, while trailers and furniture data
 * refer to it by that uuid; moving or removing a piece therefore has to keep these places in step.
 * A position is packed into two numbers that carry the trailer, the area and the cell together.
 */
#include "tests/state/PlayerTest.h"

namespace {

using PlayerFurnitureTest = PlayerTest;
using testing::ElementsAre;
using testing::Property;

TEST_F(PlayerFurnitureTest, FillsTheTrailersAndSkipsPiecesThatFitNone) {
    Login("", R"(campingCarInfo {idx: 1 size: 22 deployYarn: 110000} campingCarInfo {idx: 5}
                 campingCarInfo {idx: 0 size: 13 backgroundIdx: -3 color: "\005"}
                 furnitureInfo {uuid: "floor" id: 120002 posX: 1200} furnitureInfo {uuid: "chair" id: 120001 posX: 1203}
                 furnitureInfo {uuid: "lost" id: 120001 posX: 3203} furnitureInfo {uuid: "unknown" id: 129999 posX: 1200}
                 furnitureInfo {uuid: "spare" id: 120001 posX: -1})");

    const UserTrailerSystemData& trailers = UserInfo::userTrailerSystemData;
    // Index 5 came without a size and makes no trailer. The other two are ordered by index,
    // although 1 was sent before 0.
    ASSERT_EQ(trailers.TrailerCount(), 2);
    EXPECT_EQ(trailers.backgroundIndex, 0);
    EXPECT_TRUE(trailers.IsPlaceYarn(kPlainYarn));
    EXPECT_EQ(trailers.GetTrailerdata(0)->trilaerSize, Vec2i(12, 10));
    EXPECT_EQ(trailers.GetTrailerdata(0)->buyColors, 0b101);

    const auto caravan = trailers.GetTrailerdata(1);
    EXPECT_EQ(caravan->trilaerSize, Vec2i(18, 12));
    // 1203 reads as trailer 1, area code 2, cell 3. "lost" names trailer 3, which does not exist,
    // "unknown" has an id without furniture data, and "spare" with -1 is not placed at all.
    EXPECT_THAT(caravan->placedUUIDs, ElementsAre("floor", "chair"));
    EXPECT_EQ(caravan->floorFillUUID, "floor");

    // The uuid passed is the very field that this call empties.
    caravan->RemoveFurniture(caravan->floorFillUUID);
    caravan->RemoveFurnitureNoneSkin("chair");
    EXPECT_EQ(caravan->floorFillUUID, "");
    // The chair taken down goes to the end of the waiting list, behind the piece already there.
    EXPECT_THAT(UserInfo::TryGetUserFurnitureData(kChair)->waituuids, ElementsAre("spare", "chair"));

    UserInfo::RemoveFurniture("floor");
    EXPECT_FALSE(UserInfo::ContainsFurniture(kFloorSkin));
}

TEST_F(PlayerFurnitureTest, WritesPlacesAsCodesAndReportsOnlyChanges) {
    Login("", R"(furnitureInfo {uuid: "chair" id: 120001 posX: -1 posY: -1})");
    const FurnitureInfo& chair = *UserInfo::UUIDToFurnitureInfo("chair");
    const auto hang = [](const std::string& uuid) {
        return UserInfo::TryUpdateFurniture(uuid, kChair, 2, AreaType::RightWall, {3, 7}, true);
    };

    // Only a real move returns true. Repeating the same place or naming an unknown uuid returns
    // false, so a caller can tell whether there is anything to report.
    EXPECT_TRUE(hang("chair"));
    EXPECT_FALSE(hang("chair"));
    EXPECT_FALSE(hang("stranger"));
    // Trailer 2 gives 2000, the right wall 100, and the cell 3 and 7, hence 2103 and 2107.
    EXPECT_EQ(Vec2i(chair.posx(), chair.posy()), Vec2i(2103, 2107));
    EXPECT_EQ(FurniturePosition::Decode({2103, 2107}, GridType::WallNormal),
              (FurniturePosition{2, AreaType::RightWall, {3, 7}}));
    EXPECT_EQ(FurniturePosition::Decode({205, 201}, GridType::FloorTop)->area, AreaType::FloorTop);

    UserInfo::UpdateFurnitures(Parsed<OneMessage::CampingCarConfirm>(R"(modifyFurniture {uuid: "stranger"}
        modifyFurniture {uuid: "chair" id: 120001 posX: 5})")
                                   .modifyfurniture());
    // The reference taken before the update sees the new value, so the record is changed in place.
    // The unknown piece is not added.
    EXPECT_EQ(chair.posx(), 5);
    EXPECT_EQ(UserInfo::furnitureInfoDic.size(), 1U);
}

TEST_F(PlayerFurnitureTest, KeepsBoxesNewestFirst) {
    Login("", R"(furnitureBox {uuid: "a" id: 40101 timeMs: 1} furnitureBox {uuid: "none" timeMs: 9}
                 furnitureBox {uuid: "b" id: 40101 timeMs: 2} furnitureBox {uuid: "c" id: 40101 timeMs: 2})");
    // The uuid is known already, so this replaces the old box and moves it to the front by its new
    // time. The box without an id was never kept, though its time was the latest.
    UserInfo::AddFurnitureBox(Parsed<FurnitureBox>(R"(uuid: "a" id: 40102 timeMs: 3)"));

    const auto box = [](const std::string& uuid) { return Property(&FurnitureBox::uuid, uuid); };
    EXPECT_THAT(UserInfo::userFurnitureBoxDatas, ElementsAre(box("a"), box("b"), box("c")));
}

}  // namespace
