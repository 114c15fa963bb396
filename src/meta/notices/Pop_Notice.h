// The notice board: the operator's text above a strip of banners.
#pragma once

#include "meta/notices/BannerStrip.h"
#include "ui/PopupBase.h"

class Pop_Notice : public PopupBase {
public:
    static void Create(std::function<void(Pop_Notice*)> instanceCall = {});
    static void Present(Action onClose);

private:
    void OnOpen() override;

    Child<BannerStrip> banners{this, "banners"};
    Child<Toggle> toggle_show{this, "toggle_show"};
    Child<Button> btn_caffe{this, "btn_caffe"};
};
