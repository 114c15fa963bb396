#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "trailer/room/Trailer.h"

namespace {

class TrailerRoomTest : public EngineTest {
protected:
    TrailerRoomTest() { room->ExpandSize({9, 9}); }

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
    EXPECT_FALSE(room->CanTopPlace({5, 3}, {1, 1}, false));
}

}  // namespace
