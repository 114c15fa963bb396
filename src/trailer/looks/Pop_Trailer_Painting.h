// Lets the player try the paints on each trailer, buy one and apply it.
#pragma once

#include <memory>

#include "engine/animation/Particles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/looks/ApplyOrBuy.h"
#include "trailer/looks/PaintPalette.h"
#include "ui/PopupBase.h"

class UserTrailerData;

class Pop_Trailer_Painting : public PopupBase {
public:
    using ColorHandler = std::function<void(int carIndex, int colorIndex)>;

    static void Create(std::function<void(Pop_Trailer_Painting*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_Painting", std::move(instanceCall));
    }

    // The handler records the colour, once the server has booked it.
    void Init(int currentCarIndex, ColorHandler handler);
    using PopupBase::Init;

private:
    void OnLoad() override;

    // Leaves everything as it was if there is no trailer at the index.
    void SelectCar(int carIndex);
    // Puts a colour on trial without sending anything. It reads selectTrailer, so a SelectCar must
    // have succeeded before.
    void SelectColor(int colorIndex);
    void ApplyColor();
    void BuyColor();
    // Buys whatever car and colour are selected when it is called, after the player has confirmed
    // the price.
    void SendPurchase();

    Child<PaintPalette> palette{this, "palette"};
    Child<ApplyOrBuy> offer{this, "offer"};
    Child<Button> leftColorBtn{this, "leftColorBtn"};
    Child<Button> rightColorBtn{this, "rightColorBtn"};
    Child<Label> carNumberText{this, "carNumberText"};
    Child<Label> carNameText{this, "carNameText"};
    Child<Image> carImage{this, "carImage"};
    Child<Particles> unLockPs{this, "unLockPs"};

    // Shared with the purchase's callback, which can therefore still record the colour on it after
    // the popup has gone.
    std::shared_ptr<UserTrailerData> selectTrailer;
    int selectCarIndex = -1;
    // The colour on trial, which may be locked or differ from the one the trailer wears.
    int selectColorIndex = -1;
    ColorHandler onChangeColor;
};
