// The empty room: its floor and walls in their skins, the rim around them and the grid lines.
#pragma once

#include <optional>

#include "data/tables/FurnitureTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Mesh.h"

class RoomShell : public Component {
public:
    // Without a skin, it has the default look.
    void UpdateFloorFill(Vec2i floorSize, const FurnitureData* skin);
    void UpdateWallFill(Vec2i floorSize, const FurnitureData* skin);
    // The rim and the grid lines.
    void UpdateBorder(Vec2i floorSize);

    void SetBorderColor(Color top, Color right, Color left);
    void SetTrailerBorderColor(Color top, Color right, Color left, Color outline);
    void ShowGrid(std::optional<TileKinds> tileKind);

private:
    void OnLoad() override;

    Child<Mesh> floorMesh{this, "Floor"};
    Child<Mesh> leftWallMesh{this, "LeftWall"};
    Child<Mesh> rightWallMesh{this, "RightWall"};
    Child<Mesh> floorGridMesh{this, "FloorGrid"};
    Child<Mesh> wallGridMesh{this, "WallGrid"};
    Child<Mesh> border1Mesh{this, "Border1"};
    Child<Mesh> border2Mesh{this, "Border2"};
    Child<Mesh> border3Mesh{this, "Border3"};
    Child<Mesh> outLineMesh{this, "outLine"};
};
