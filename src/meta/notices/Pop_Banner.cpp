/*
 * Lists a button for each notice banner that is due, or shows a note when there is none.
 */
#include "meta/notices/Pop_Banner.h"

REGISTER_COMPONENT(Pop_Banner);

void Pop_Banner::Create(std::function<void(Pop_Banner*)> instanceCall) {
    PopupBase::Create<Pop_Banner>("Pop_Banner", std::move(instanceCall));
}

void Pop_Banner::OnOpen() {
    const std::vector<ShownBanner> banners = Banners::OfNotice();
    bannerPrefab->AddCopies(banners);
    emptyNote->SetActive(banners.empty());
}
