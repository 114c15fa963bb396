// A cell of the placement menu: a kind of furniture with its stock, or a yarn with what it would do to the score.
#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

class UserFurnitureData;
class UserYarnData;

class UI_Node_PlaceItem : public ListItem {
public:
    Child<Button> onClickBtn{this, "."};

    void ShowFurniture(const UserFurnitureData& furniture);
    // A yarn that is in use elsewhere has a note that says where.
    void ShowYarn(const UserYarnData& yarn, int placeYarnScore, const std::string& useNote);

private:
    void OnDisable() override { itemImage->SetSprite(Sprite()); }

    Child<Image> itemImage{this, "itemImage"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Image> topValueIcon{this, "topValueIcon"};
    Child<Image> bottomValueIcon{this, "bottomValueIcon"};
    Child<Node> favorabilityIcon{this, "favorabilityIcon"};
    Child<Label> countText{this, "countText"};
    Child<Label> topValueText{this, "topValueText"};
    Child<Label> bottomValueText{this, "bottomValueText"};
    Child<Label> favorabilityText{this, "favorabilityText"};
    Child<Node> values{this, "values"};
    Child<Node> mask{this, "mask"};
    Child<Label> maskText{this, "maskText"};
};
