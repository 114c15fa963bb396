/*
 * Draws the footprint as one coloured quad, rebuilt at each Show, and moves it to the origin tile.
 */
#include "trailer/placing/PlaceMarker.h"

#include "data/trailer/TrailerUtility.h"
#include "trailer/room/RoomLayers.h"

REGISTER_COMPONENT(PlaceMarker);

void PlaceMarker::Configure(Attributes& attributes) {
    attributes.Read("freeColor", freeColor);
    attributes.Read("takenColor", takenColor);
}

void PlaceMarker::Show(Vec2i origin, Vec2i size, AreaType area, bool isFree) {
    // On a floor the origin is the highest tile, so a 2x3 footprint reaches (-2, -3) from it; on a
    // wall it reaches (2, 3).
    const Vec2 reach = TrailerUtility::IsWall(area) ? size : -size;
    const auto corner = [&](float x, float y) { return TrailerUtility::GridPoint(reach * Vec2(x, y), area); };
    Clear();
    AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    color = isFree ? freeColor : takenColor;
    node->sortOrder = SortOrderIn(RoomLayer::SelectedFurniture, -2);
    node->SetPosition(TrailerUtility::CoorToGridPosition(origin, area));
    SetActive(true);
}
