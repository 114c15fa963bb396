/*
 * Makes one live button for each banner: AddCopies clones the prototype, and Show fills the clone
 * and activates it.
 */
#include "meta/notices/BannerButton.h"

#include "data/DataMgr.h"
#include "ui/PopupBase.h"

REGISTER_COMPONENT(BannerButton);

void BannerButton::AddCopies(const std::vector<ShownBanner>& banners) const {
    for (const ShownBanner& shown : banners) Clone(this)->Show(shown);
}

void BannerButton::Show(const ShownBanner& shown) {
    node->name = "banner";
    picture->SetSprite(shown.picture);
    caption->SetText(DataMgr::FindString("_banner_caption_" + shown.banner.name).value_or(""));
    // Holds its own copy of the banner, since the caller's list may be gone by the time of the
    // press.
    onClick.Set(this, [this, banner = shown.banner] { Banners::Follow(banner, *node->GetInParents<PopupBase>()); });
    SetActive(true);
}
