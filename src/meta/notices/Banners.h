// The rules that every banner popup shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DataAssets.h"
#include "engine/graphics/Sprite.h"

class PopupBase;

struct ShownBanner {
    Banner banner;
    Sprite picture;
};

class Banners {
public:
    // Those that are due now: of the notice board, and of one of UserInfo::bannerDatas.
    static std::vector<ShownBanner> OfNotice();
    static std::vector<ShownBanner> OfEvent(int set);

    // From the opening to the closing time, both included.
    static bool IsDue(const Banner& banner, int64_t nowMs);
    // The path has been downloaded, so it leads only to a web page, a known scene, a page of the lobby or the shop.
    static void Follow(const Banner& banner, PopupBase& from);
};
