#include "trailer/menus/UI_Trailer_Place.h"

#include "data/DataMgr.h"
#include "trailer/placing/Placement.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(UI_Trailer_Place);

namespace {

// Low on the screen, clear of the room and of the piece and the mark that they speak of.
constexpr Vec2 kBlockedToastPoint{0, -360};

}  // namespace

void UI_Trailer_Place::Operate(Placement& placement) {
    placeBtn->onClick.Add(this, [this, &placement] {
        // A grey button still answers, so that the player learns why it does nothing.
        if (!canPlace) return SystemUI::ShowToast(kBlockedToastPoint, DataMgr::GetString("_place_blocked"), 2);
        placement.Button_OnPlace();
    });
    rotationBtn->onClick.Add(this, [this, &placement] {
        if (!canTurn) return SystemUI::ShowToast(kBlockedToastPoint, DataMgr::GetString("_place_wall_turn"), 2);
        placement.Button_Rotation();
    });
    collectBtn->onClick.Add(&placement, &Placement::Button_PutInObject);
    revertBtn->onClick.Add(&placement, &Placement::Button_Revert);
    placement.updatePlaceState.Add(
        this, [this, &placement](bool isFree) { SetPlaceState(isFree, *placement.GetSelectObject()); });
    placement.endPlaceObj.Add(this, [this] { SetActive(false); });
}

void UI_Trailer_Place::SetPlaceState(bool isFree, const GridObject& object) {
    canPlace = isFree;
    placeBtn->node->Get<Image>()->material = Material::GreyIf(!isFree);
    canTurn = object.TargetTile() == TileKinds::Floor;
    rotationBtn->node->Get<Image>()->material = Material::GreyIf(!canTurn);

    // Above the middle of its picture, where the buttons hide none of it.
    const Rect picture = object.Bounds();
    SetTarget(object.node);
    worldOffset = Vec2(picture.Center().x, picture.max.y) - object.node->WorldPosition();
    SetActive(true);
}
