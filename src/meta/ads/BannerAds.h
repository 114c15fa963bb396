// The banner: the first service's, or the second's for the rest of the run once that one has failed to load.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

class BannerAds : public Object {
public:
    // Once their service is ready.
    void LoadMain();
    void LoadVideo();

    // Returns the height to keep free, in canvas units.
    float Show(bool isBottom);
    void Hide();

private:
    bool hasBannerView = false;
    bool mainBanner = true;
    bool isFirstBanner = false;  // the second service's has loaded
    bool isShowAd = false;
    int64_t adShownDate = 0;
};
