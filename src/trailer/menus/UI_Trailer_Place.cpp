#include "trailer/menus/UI_Trailer_Place.h"

#include "trailer/placing/Placement.h"

REGISTER_COMPONENT(UI_Trailer_Place);

void UI_Trailer_Place::Operate(Placement& placement) {
    placeBtn->onClick.Add(&placement, &Placement::Button_OnPlace);
    rotationBtn->onClick.Add(&placement, &Placement::Button_Rotation);
    collectBtn->onClick.Add(&placement, &Placement::Button_PutInObject);
    revertBtn->onClick.Add(&placement, &Placement::Button_Revert);
    placement.updatePlaceState.Add(
        this, [this, &placement](bool isFree) { SetPlaceState(isFree, *placement.GetSelectObject()); });
    placement.endPlaceObj.Add(this, [this] { SetActive(false); });
}

void UI_Trailer_Place::SetPlaceState(bool isFree, const GridObject& object) {
    placeBtn->SetInteractable(isFree);
    placeBtn->node->Get<Image>()->material = Material::GreyIf(!isFree);
    rotationBtn->SetInteractable(object.TargetTile() == TileKinds::Floor);

    // Above the middle of its picture, where the buttons hide none of it.
    const Rect picture = object.Bounds();
    SetTarget(object.node);
    worldOffset = Vec2(picture.Center().x, picture.max.y) - object.node->WorldPosition();
    SetActive(true);
}
