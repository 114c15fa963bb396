// One cell of a bomb's area.
#pragma once

#include "data/Coordinate.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"

class BombTile : public Component {
public:
    // Puts it on the cell, at rest.
    void SetCoor(Coordinate coor, float spacing);
    int Ring() const { return std::max(std::abs(Coor.x), std::abs(Coor.y)); }

    void PlayActiveAnim() { bombAreaAnimator->SetBool("Active", true); }
    void PlayEffect() { bombPs->SetActive(true); }
    void PlayCombineEffect() { combineBombPs->SetActive(true); }

    Coordinate Coor;  // from the middle of the area

private:
    Child<Animator> bombAreaAnimator{this, "."};
    Child<Node> bombPs{this, "tilePs"};
    Child<Node> combineBombPs{this, "combineBombPs"};
};
