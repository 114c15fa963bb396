// Banners side by side, one page each, turned by a drag or by two arrows, with a dot for every page.
#pragma once

#include "engine/widgets/Toggle.h"
#include "meta/notices/BannerButton.h"
#include "ui/scroll/SnapScrollRect.h"

class BannerStrip : public Component {
public:
    // Once.
    void Fill(const std::vector<ShownBanner>& banners);

private:
    void OnLoad() override;
    void Turn(int pages);
    Routine Slide();
    void ShowPage();

    Child<SnapScrollRect> sr_content{this, "sr_content"};
    Child<BannerButton> prefab_banner{this, "prefab_banner"};
    Child<Button> btn_left{this, "btn_left"};
    Child<Button> btn_right{this, "btn_right"};
    Child<Toggle> prefab_naivgator{this, "prefab_naivgator"};
    Child<Node> emptyNote{this, "emptyNote"};

    std::vector<Ref<Toggle>> sprite_naivgators;
    Subscription sliding;
};
