/*
 * Furnishes a trailer room, empties or reloads it, and checks which pieces it holds afterwards.
 * The fixture builds the room from text and expands it to 9 by 9 cells. Pieces come either from
 * the room's own pool through OnPlace or from a layout whose ids and uuids refer to the global
 * data tables and user state.
 */
#include <gmock/gmock.h>

#include "data/DataMgr.h"
#include "state/UserInfo.h"
#include "tests/support/EngineTest.h"
#include "trailer/placing/SavedLayout.h"
#include "trailer/room/Trailer.h"

namespace {

class TrailerRoomTest : public EngineTest {
protected:
    TrailerRoomTest() { room->ExpandSize({9, 9}); }
    // UserInfo and DataMgr keep their state outside the fixture, so what a test enters there has
    // to be cleared for the next one.
    ~TrailerRoomTest() override {
        UserInfo::ResetForNewRun();
        DataMgr::RuntimeInitializeOnLoad();
    }

    // The second argument to the pool is made from the id, so two pieces of the same data would
    // share it.
    FurnitureObject& Place(const FurnitureData& data, Vec2i coordinate, AreaType area) {
        FurnitureObject& piece = room->furniturePool.CreateFurniture(data, std::to_string(data.id));
        EXPECT_TRUE(room->OnPlace(coordinate, area, piece));
        return piece;
    }

    const FurnitureData table{.id = 1, .topHeight = 2, .gridType = GridType::FloorNormal, .size = {4, 3}};
    const FurnitureData cup{.id = 2, .gridType = GridType::FloorTop, .size = {1, 1}};
    Trailer* room = Templates::FromText(R"(
        <Trailer>
          <RoomShell name="shell">
            <Mesh name="Floor"/><Mesh name="LeftWall"/><Mesh name="RightWall"/><Mesh name="FloorGrid"/>
            <Mesh name="WallGrid"/><Mesh name="Border1"/><Mesh name="Border2"/><Mesh name="Border3"/>
            <Mesh name="outLine"/>
          </RoomShell>
          <FurnitureObject name="furniturePrototype" with="Collider" active="false"><Image name="picture"/></FurnitureObject>
          <TrailerYarn name="placeYarn" with="Collider" active="false"><Node name="figure"/></TrailerYarn>
        </Trailer>)")
                        ->Get<Trailer>();
};

TEST_F(TrailerRoomTest, ClearingTheFurnitureForgetsACarrierAndTheItemOnIt) {
    FurnitureObject& carrier = Place(table, {8, 6}, AreaType::Floor);
    FurnitureObject& item = Place(cup, {5, 3}, AreaType::FloorTop);
    ASSERT_THAT(room->GetPlaceList(), testing::ElementsAre(&carrier, &item));

    room->ClearOnlyFurniture();

    EXPECT_TRUE(room->GetPlaceList().empty());
    EXPECT_FALSE(room->RevertAllCheck());
    EXPECT_FALSE(item.IsPlace());
    EXPECT_TRUE(room->CanPlace({8, 6}, {4, 3}, AreaType::Floor));
    // The cup stood on this very cell; with the table gone, no top is left there to carry
    // anything.
    EXPECT_FALSE(room->CanTopPlace({5, 3}, {1, 1}, false));
}

TEST_F(TrailerRoomTest, AnUnknownPieceHidesNoneAfterItButEndsAFriendsList) {
    DataMgr::tables.furnitureDataDic[table.id] = table;
    TrailerLayout layout{.extendCount = 1};
    // The unknown id 999 sits in the middle, so that the result tells skipping it from stopping at
    // it. The user is given all three uuids, which leaves the missing data as the only difference.
    for (const auto& [uuid, id, code] : {std::tuple{"first", table.id, Vec2i(208, 206)},
                                         {"lost", 999, Vec2i(203, 203)},
                                         {"last", table.id, Vec2i(203, 206)}}) {
        FurnitureInfo info;
        info.set_uuid(uuid);
        info.set_id(id);
        info.set_posx(code.x);
        info.set_posy(code.y);
        UserInfo::AddFurniture(info);
        layout.pieces.push_back({id, code, false, uuid});
    }

    // A player's list skips the unknown piece. The save then holds the two others in order, and
    // reading it back restores both.
    room->Load(layout, Trailer::Owner::Player);
    UserTrailerData saved(0);
    room->SaveTrailer(saved);
    EXPECT_THAT(saved.placedUUIDs, testing::ElementsAre("first", "last"));
    room->Load(SavedLayout::Read(saved), Trailer::Owner::Player);
    EXPECT_EQ(room->GetPlaceList().size(), 2U);

    // Without uuids the list is loaded as a friend's, and there loading stops at the unknown
    // piece: the first stands, the last does not.
    for (TrailerLayout::Piece& piece : layout.pieces) piece.uuid.clear();
    room->Load(layout, Trailer::Owner::Friend);
    EXPECT_EQ(room->GetPlaceList().size(), 1U);
}

}  // namespace
