// A cell of the furniture book.
#pragma once

#include "data/tables/FurnitureTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/furniture/GridCell.h"

class UI_Node_Furniture : public GridCell<UI_Node_Furniture> {
public:
    // A piece that the player doesn't own is an empty frame.
    void SetContent(const FurnitureData& piece);

private:
    Child<Image> furnitureImage{this, "furnitureImage"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Node> emptyFrame{this, "emptyFrame"};
    Child<Label> sizeText{this, "sizeText"};
    Child<Label> pointText{this, "pointText"};
    Child<Label> nameText{this, "nameText"};
};
