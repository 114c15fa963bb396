/*
 * Moves a tile to its cell and switches off what it last played, so that BombAreaEffect can reuse
 * it.
 */
#include "board/view/BombTile.h"

REGISTER_COMPONENT(BombTile);

void BombTile::SetCoor(Coordinate coor, float spacing) {
    Coor = coor;
    node->SetPosition(Vec2(coor.x, coor.y) * spacing);
    bombAreaAnimator->SetBool("Active", false);
    bombPs->SetActive(false);
    combineBombPs->SetActive(false);
}
