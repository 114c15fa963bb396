// The card of a piece of furniture, with its description, or of a yarn, with the kinds of furniture that it cares
// about.
#pragma once

#include "data/tables/FurnitureTables.h"
#include "data/tables/YarnTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Pop_Trailer_Gridobject_Info : public PopupBase {
public:
    void Open(const FurnitureData& furnitureData, Action onClosed = {});
    void Open(const YarnData& yarnData, Action onClosed = {});
    // For the id of either.
    void OpenFor(int id);
    using PopupBase::Open;

private:
    void OnClosing() override { objImage->SetSprite(Sprite()); }

    void SetFurnitureInfo(const FurnitureData& data);
    void SetYarnInfo(const YarnData& data, const TrailerYarnData& tastes);
    void SetRate(int rateIndex);

    Child<Label> sizeText{this, "sizeText"};
    Child<Label> rateText{this, "rateText"};
    Child<Label> nameText{this, "nameText"};
    Child<Label> valueText{this, "valueText"};
    Child<Label> furnitureDescText{this, "furnitureDescText"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Image> objImage{this, "objImage"};
    Child<Image> valueIconImage{this, "valueIconImage"};
    Child<Node> emojiGroup{this, "emojiGroup"};
    Child<Node> furnitureDescPanel{this, "furnitureDescPanel"};
    Children<Node> emojiNode{this, "emojiNode"};
    Children<Image> emojiImages{this, "emojiImage"};
    Children<Label> emojiText{this, "emojiText"};
};
