// A slot of the combine page. It shows only while it holds a piece.
#pragma once

#include "data/tables/FurnitureTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

class UI_Node_Combine_Slot : public Component {
public:
    Child<Button> onClickBtn{this, "onClickBtn"};

    // Null while it is empty.
    const FurnitureData* Piece() const { return piece; }
    void SetSlot(const FurnitureData& newPiece);
    void ClearNode();

private:
    Child<Image> rateImage{this, "rateImage"};
    Child<Image> furnitureImage{this, "furnitureImage"};

    const FurnitureData* piece = nullptr;
};
