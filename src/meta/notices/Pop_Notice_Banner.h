// One set of event banners. It is a link of the chain that greets the player in the lobby: closing it opens the next
// set that has not been turned off for today, then the notice board and, on a day's first entry, the attendance popup.
#pragma once

#include "meta/notices/BannerStrip.h"
#include "ui/PopupBase.h"

class Pop_Notice_Banner : public PopupBase {
public:
    static void Create(std::function<void(Pop_Notice_Banner*)> instanceCall);
    // `set` is an index into UserInfo::bannerDatas.
    static void Present(int set);
    void SetNoticeBanner(int set);

private:
    void OnDestroy() override;

    Child<BannerStrip> banners{this, "banners"};
    Child<Toggle> toggle_show{this, "toggle_show"};
    Child<Button> btn_cafe{this, "btn_cafe"};
};
