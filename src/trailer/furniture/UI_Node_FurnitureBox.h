// A slot of the trailer shop: a furniture box with its prices, or empty.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/furniture/GridCell.h"

class UI_Node_FurnitureBox : public GridCell<UI_Node_FurnitureBox> {
public:
    bool CompareActive(int) override { return true; }

    void SetEmpty() { onClickBtn->SetActive(false); }
    void SetBox(int boxId, bool isNew);
    void SetSelectMark(bool isSelectMode, bool isSelect);

private:
    Child<Image> boxImage{this, "boxImage"};
    Child<Node> deleteIcon{this, "deleteIcon"};
    Child<Node> newMark{this, "newMark"};
    Child<Node> selectMark{this, "selectMark"};
    Child<Label> gemPriceText{this, "gemPriceText"};
    Child<Label> voravaPriceText{this, "voravaPriceText"};
};
