// Asks for the colour of a new caravan, and shows its price. Whoever opens it makes the purchase.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/looks/PaintPalette.h"
#include "ui/PopupBase.h"

class Pop_Trailer_AddCaravan : public PopupBase {
public:
    // Only while the player may add another.
    static void Create(std::function<void(Pop_Trailer_AddCaravan*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_AddCaravan", std::move(instanceCall));
    }

    std::function<void(int colorIndex)> buyCaravan;

private:
    void OnLoad() override;
    void OnOpen() override;

    void SelectColor(int colorIndex);

    Child<PaintPalette> palette{this, "palette"};
    Child<Button> leftColorBtn{this, "leftColorBtn"};
    Child<Button> rightColorBtn{this, "rightColorBtn"};
    Child<Button> buyBtn{this, "buyBtn"};
    Child<Label> priceText{this, "priceText"};
    Child<Label> currentGemText{this, "currentGemText"};
    Child<Image> caravanImage{this, "carImage"};

    int selectColorIndex = -1;
};
