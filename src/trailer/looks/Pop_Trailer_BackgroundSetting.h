// Lets the player look through the backgrounds of the trailers' scene, buy one and apply it.
#pragma once

#include <memory>

#include "engine/animation/Particles.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Image.h"
#include "trailer/looks/ApplyOrBuy.h"
#include "ui/PopupBase.h"
#include "ui/scroll/ScrollRectSnapper.h"

class UserTrailerData;

class Pop_Trailer_BackgroundSetting : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_BackgroundSetting*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_BackgroundSetting", std::move(instanceCall));
    }

    // Car index 0 is the camper, any other a caravan. The handler gets the index of the background
    // after the server has confirmed it, and isn't called for a purchase.
    void Init(int currentCarIndex, std::function<void(int index)> handler);
    using PopupBase::Init;

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override;

    void Turn(int step);
    void SelectBackground(int index);
    void ApplyBackground();
    void BuyBackground();
    // Takes the index as an argument because scrollIndex may change while the player answers or
    // watches an ad.
    void SendPurchase(int index);

    Child<ApplyOrBuy> offer{this, "offer"};
    Child<Button> leftColorBtn{this, "leftColorBtn"};
    Child<Button> rightColorBtn{this, "rightColorBtn"};
    Child<Label> bgNumberText{this, "bgNumberText"};
    Child<Label> bgNameText{this, "bgNameText"};
    Child<Node> lockImage{this, "lockImage"};
    Child<Camera> backgroundIcon{this, "backgroundIcon"};
    Child<Image> carImage{this, "carImage"};
    Child<ScrollRectSnapper> scrollSnapper{this, "scrollSnapper"};
    Child<Particles> unLockPs{this, "unLockPs"};

    // Set once by Init. It gives the colour for the picture, and the car and colour that go along
    // with the request to apply.
    std::shared_ptr<UserTrailerData> currentTrailerData;
    // The background in view, owned or not. The one in use is backgroundIndex in the user's
    // trailer data.
    int scrollIndex = 0;
    std::function<void(int index)> onChangeBackground;
};
