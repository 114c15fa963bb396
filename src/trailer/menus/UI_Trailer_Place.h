// The buttons beside the object that is being moved.
#pragma once

#include "engine/widgets/Button.h"
#include "trailer/scene/UIFollowObject.h"

class GridObject;
class Placement;

class UI_Trailer_Place : public UIFollowObject {
public:
    Child<Button> infoBtn{this, "infoBtn"};

    // From now on it shows while that placement has a selection, and its buttons act on it.
    void Operate(Placement& placement);

private:
    void SetPlaceState(bool isFree, const GridObject& object);

    Child<Button> placeBtn{this, "placeBtn"};
    Child<Button> rotationBtn{this, "rotationBtn"};
    Child<Button> collectBtn{this, "collectBtn"};
    Child<Button> revertBtn{this, "revertBtn"};
    bool canPlace = false;
    bool canTurn = false;  // pieces on a wall change walls instead
};
