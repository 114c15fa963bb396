// A cell of the combine page's list of spare furniture.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/furniture/GridCell.h"

class UserFurnitureData;

class UI_Node_Combine_Furniture : public GridCell<UI_Node_Combine_Furniture> {
public:
    // `selected` of its pieces lie in the slots.
    void SetContent(const UserFurnitureData& stock, int selected);

private:
    Child<Image> furnitureImage{this, "furnitureImage"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Label> countText{this, "countText"};
    Child<Label> nameText{this, "nameText"};
    Child<Node> checkObj{this, "checkObj"};
};
