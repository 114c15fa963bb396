/*
 * Fills the grid from UserInfo::myGallery and opens the info popup for the cell that is tapped.
 */
#include "userstage/gallery/AC_Gallery.h"

#include "data/Define.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "userstage/gallery/Pop_GalleryInfo.h"

REGISTER_COMPONENT(AC_Gallery);

void AC_Gallery::OnLoad() {
    grid->onButtonUp.Add(this, [](const Thumbnail& cell) { UIMgr::Instance->galleryInfo->Open(cell.Item()); });
}

void AC_Gallery::OnDestroy() {
    // The gallery list outlives the page, so its thumbnails are released here while the entries
    // stay.
    Thumbnail::Release(UserInfo::myGallery);
}

void AC_Gallery::SetUp() {
    grid->SetUp(UserInfo::myGallery);
    Refresh();
}

void AC_Gallery::Refresh() {
    grid->Refresh();
    txtAllCount->SetText(Format("{0}/{1}", UserInfo::MyGalleryCount, Define::myGallery_MaxCount));
}
