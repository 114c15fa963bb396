// The table records of the trailer's furniture.
#pragma once

#include "data/tables/YarnTables.h"

// Describes the furniture, the sets it forms and the taste of each yarn. A piece names its set by
// setId, and the score matches the kinds of a piece or of its set against the pairs in
// TrailerYarnData.
enum class FurnitureRate { VeryLow, Low, Normal, High, VeryHigh };
enum class FunritureType { Normal, Wall, Deco, GroundFloor, RoomSkin };
enum class FurnitureGetType { ALL, NORMAL, LIMITED, BUY };
enum class GridType { WallFill, FloorFill, WallNormal, FloorBottom, FloorNormal, FloorTop };
enum class TileKinds { Floor, Wall };

struct Vector2IntData {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2IntData&) const = default;
    RECORD("Vector2IntData", x, y)
};

struct Vector2Data {
    float x = 0;
    float y = 0;
    RECORD("Vector2Data", x, y)
};

struct FurnitureData {
    int id = 0;
    int setId = 0;
    // The base score, before taste, set bonus and favorability change it.
    int point = 0;
    int topHeight = 0;
    GridType gridType = GridType::WallFill;
    TileKinds tileType = TileKinds::Floor;
    YarnKinds effectKinds = YarnKinds::All;
    // Used when the piece is scored alone. In a complete set the kinds of the set count instead.
    int kinds = 0;
    FurnitureRate rate = FurnitureRate::VeryLow;
    Vector2IntData size;
    Vector2IntData offset;
    RecordArray<Vector2Data> polygonPaths;
    RECORD("FurnitureData", id, setId, point, topHeight, gridType, tileType, effectKinds, kinds, rate, size, offset,
           polygonPaths)
};

struct FurnitureSetData {
    int id = 0;
    int kinds = 0;
    RecordArray<int> furnitureIds;
    // When false, the pieces are scored singly, however many of the set are placed.
    bool isSetBonus = false;
    RECORD("FurnitureSetData", id, kinds, furnitureIds, isSetBonus)
};

struct TrailerYarnData {
    int id = 0;
    RecordArray<KeyToIntegerValue> yarnKindsData;  // a furniture kind with its bonus column
    RECORD("TrailerYarnData", id, yarnKindsData)
};
