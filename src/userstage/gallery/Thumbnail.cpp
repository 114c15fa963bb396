/*
 * Shows one stage's picture once it has loaded into the shared atlas, and passes that picture on
 * when the stage's popup is opened.
 */
#include "userstage/gallery/Thumbnail.h"

#include "state/UserInfo.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "ui/UIMgr.h"
#include "userstage/gallery/Pop_UserStageReady.h"

REGISTER_COMPONENT(Thumbnail);

void Thumbnail::Show(std::shared_ptr<GalleryItem> item) {
    nowItem = std::move(item);
    image->texture = nullptr;
    placeholder->SetActive(true);
    imgIconPicture->SetActive(nowItem->isPicture);
    loadingObject->SetActive(nowItem->report >= 0);
    if (nowItem->report < 0) return;

    if (!UserInfo::cacheMgr->drawTexture) UserInfo::cacheMgr->Ready();
    nowItem->LoadImage(WhileAlive(this, [this](const std::shared_ptr<GalleryItem>& loaded, Rect uv) {
        // The cell may have been given another stage while this one loaded, and a late picture
        // must not replace the newer one's.
        if (loaded != nowItem) return;
        image->texture = UserInfo::cacheMgr->drawTexture;
        image->uv = uv;
        placeholder->SetActive(false);
        loadingObject->SetActive(false);
    }));
}

void Thumbnail::OpenReadyPopup(bool isBest) const {
    // Set before the popup opens, which takes its stage from here.
    UserInfo::GalleryItem_ = nowItem;
    UIMgr::Instance->userReady->Open_Grandprix(image->texture, image->uv, isBest);
}

void Thumbnail::Release(const GalleryItem::List& items) {
    // Downloads stop first, before the atlas is disposed of.
    for (const auto& item : items) item->LoadStop();
    if (UserInfo::cacheMgr) UserInfo::cacheMgr->Dispose();
}
