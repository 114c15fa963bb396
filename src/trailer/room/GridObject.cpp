/*
 * Keeps a node's draw order and mirroring in line with the object's state.
 */
#include "trailer/room/GridObject.h"

#include "data/Define.h"

void GridObject::SetOrder(int order) {
    sortingOrder = order;
    node->sortOrder = SortOrderIn(layer, order);
}

void GridObject::SetLayer(RoomLayer newLayer) {
    layer = newLayer;
    // The node's order depends on the layer too, so it is worked out again.
    SetOrder(sortingOrder);
}

void GridObject::SetSelected() {
    SetLayer(RoomLayer::SelectedFurniture);
    SetOrder(0);
}

void GridObject::StandAt(Node* holder, Vec2 position) {
    const float facing = isRotation ? -1 : 1;
    const bool isHolderMirrored = !holder->isSpace && holder->ToWorld().Determinant() < 0;
    node->SetParent(holder);
    // A mirrored holder would turn the picture back, so the sign is flipped: facing -1 then gets
    // scale 1.
    node->SetScale({isHolderMirrored ? -facing : facing, 1});
    node->SetWorldPosition(position + Vec2(offset.x * facing, offset.y) * Define::Trailer_Pixel_Ratio);
}

void GridObject::Clear() {
    isPlace = false;
    isRotation = false;
    carIndex = -1;
    collider->SetEnabled(false);
    SetActive(false);
}
