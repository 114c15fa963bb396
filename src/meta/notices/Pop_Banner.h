// The banners of the notice board as a list.
#pragma once

#include "meta/notices/BannerButton.h"
#include "ui/PopupBase.h"

class Pop_Banner : public PopupBase {
public:
    static void Create(std::function<void(Pop_Banner*)> instanceCall = {});

private:
    void OnOpen() override;

    Child<BannerButton> bannerPrefab{this, "bannerPrefab"};
    Child<Node> emptyNote{this, "emptyNote"};
};
