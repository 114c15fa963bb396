// The interstitial of the first service: one waits loaded, and the next is loaded as it closes.
#pragma once

#include "engine/core/Object.h"

class PopupAds : public Object {
public:
    void LoadPopupAd();
    // After a failed load it shows nothing, and loads again.
    void ShowPopupAd();

private:
    enum class InterstitialState { RequestLoad, CompleteLoad, FaieldLoad };

    InterstitialState interstitialState = InterstitialState::RequestLoad;
};
