// Sells the steps by which a trailer's floor grows. Its best weekly score unlocks them.
#pragma once

#include <memory>

#include "trailer/score/UI_Node_TrailerExtends.h"
#include "ui/PopupBase.h"

class Pop_Trailer_Extends : public PopupBase {
public:
    // Set before opening.
    int trailerIndex = -1;
    // With the car index, once the server has booked a step. It is the listener that enlarges the player's record.
    std::function<void(int)> onExtends;

private:
    void OnCreate() override;
    void OnOpen() override;

    void SelectTrailer(int index);
    Routine StartUnLockEffect();
    void Extend(int step);
    void RequestExtend();

    Child<Label> trailerNameText{this, "trailerNameText"};
    Child<Label> tiemrText{this, "tiemrText"};
    Child<Label> lastPointText{this, "lastPointText"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<Button> leftTrailerBtn{this, "leftTrailerBtn"};
    Child<Button> rightTrailerBtn{this, "rightTrailerBtn"};
    Child<Button> helpBtn{this, "helpBtn"};
    Child<Image> trailerImg{this, "trailerImg"};

    std::shared_ptr<UserTrailerData> trailerData;
    Subscription unlocking;
};
