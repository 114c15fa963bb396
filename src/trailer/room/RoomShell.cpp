/*
 * Draws the bare room: the meshes for floor, walls, rim and grid lines get their shapes and
 * pictures from FillTile and GridDraw. OnLoad fixes what is drawn over what and hides the grid
 * lines. The Update methods then rebuild the meshes for a given floor size; none of them keeps
 * that size, so the caller passes it again with each change of skin.
 */
#include "trailer/room/RoomShell.h"

#include "data/Define.h"
#include "trailer/room/FillTile.h"
#include "trailer/room/GridDraw.h"
#include "trailer/room/RoomLayers.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(RoomShell);

namespace {

constexpr int kWallHeight = Define::Trailer_StartWallHeight;
constexpr Vec2i kDefaultTile{4, 4};

// Tiles of a skin across which its picture is laid once; the default pictures use 4 by 4.
Vec2i TileOf(const FurnitureData* skin) {
    return skin ? Vec2i(skin->size.x, skin->size.y) : kDefaultTile;
}

Sprite PictureOf(const FurnitureData* skin, std::string_view spriteName, const Sprite& usual) {
    return skin ? IconMgr::GetFurnitureImg(skin->id, skin->setId, spriteName) : usual;
}

void PutOnLayer(std::initializer_list<Mesh*> meshes, RoomLayer layer, int order) {
    for (const Mesh* mesh : meshes) mesh->node->sortOrder = SortOrderIn(layer, order);
}

}  // namespace

// The grid lines get order 199999, above both fills (0 and 100000) and just below the rim at
// 200001. The rim in turn lies below the layers FloorBottom and up, which start at 300000.
void RoomShell::OnLoad() {
    PutOnLayer({leftWallMesh, rightWallMesh}, RoomLayer::WallFill, 0);
    PutOnLayer({floorMesh}, RoomLayer::FloorFill, 0);
    PutOnLayer({floorGridMesh, wallGridMesh}, RoomLayer::WallNormal, -1);
    PutOnLayer({border1Mesh, border2Mesh, border3Mesh, outLineMesh}, RoomLayer::WallNormal, 1);
    ShowGrid(std::nullopt);
}

void RoomShell::UpdateFloorFill(Vec2i floorSize, const FurnitureData* skin) {
    const Sprite picture = PictureOf(skin, Define::Furniture_Sprite_Name, IconMgr::GetDefaultFill().floor);
    FillTile::FillFloorMesh(*floorMesh, floorSize, TileOf(skin), picture);
}

void RoomShell::UpdateWallFill(Vec2i floorSize, const FurnitureData* skin) {
    const IconMgr::DefaultFill usual = IconMgr::GetDefaultFill();
    // The left wall runs along the floor's y and the right wall along its x: a floor of 12 by 8
    // has a left wall 8 wide and a right wall 12 wide.
    FillTile::FillLeftWall(*leftWallMesh, {floorSize.y, kWallHeight}, TileOf(skin),
                           PictureOf(skin, Define::Furniture_Sprite_Name, usual.leftWall));
    FillTile::FillRightWall(*rightWallMesh, {floorSize.x, kWallHeight}, TileOf(skin),
                            PictureOf(skin, Define::Furniture_RightWallSprite_Name, usual.rightWall));
}

void RoomShell::UpdateBorder(Vec2i floorSize) {
    FillTile::CreateBorder(*border1Mesh, *border2Mesh, *border3Mesh, *outLineMesh, floorSize, kWallHeight);
    GridDraw::GenerationFloorGrid(*floorGridMesh, floorSize);
    GridDraw::GenerationWallGrid(*wallGridMesh, floorSize, kWallHeight);
}

void RoomShell::SetBorderColor(Color top, Color right, Color left) {
    border1Mesh->color = top;
    border2Mesh->color = right;
    border3Mesh->color = left;
}

void RoomShell::SetTrailerBorderColor(Color top, Color right, Color left, Color outline) {
    SetBorderColor(top, right, left);
    outLineMesh->color = outline;
}

// An empty optional equals neither kind, so it hides both grids.
void RoomShell::ShowGrid(std::optional<TileKinds> tileKind) {
    floorGridMesh->SetActive(tileKind == TileKinds::Floor);
    wallGridMesh->SetActive(tileKind == TileKinds::Wall);
}
