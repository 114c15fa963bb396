/*
 * Looks for the photo frame among the placed furniture, lays the mat and the button over it, and
 * shows the first gallery picture once it has loaded. Each update starts with Hide, so nothing of
 * an earlier frame or picture remains when a step returns early.
 */
#include "trailer/scene/PhotoFrame.h"

#include "data/Define.h"
#include "data/trailer/TrailerUtility.h"
#include "state/gallery/PlayerGalleries.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "trailer/room/FillTile.h"

REGISTER_COMPONENT(PhotoFrame);

namespace {

constexpr Vec2i kPhotoSize{2, 2};
// From the frame's origin, on the right wall.
constexpr Vec2 kPhotoOffset{0.5f, 0.15f};
constexpr Vec2 kButtonOffset{1.5f, 6};

}  // namespace

void PhotoFrame::UpdateGallery(bool isVisit) {
    Hide();
    const auto placed = std::ranges::find(room->GetPlaceList(), Define::Furniture_PhotoFrame_ID, &FurnitureObject::ID);
    if (placed == room->GetPlaceList().end()) return;
    const FurnitureObject& frame = **placed;
    const bool isOnRightWall = frame.IsRotation();
    // The offsets are meant for the right wall; on the left one x changes sign, so {0.5, 0.15}
    // becomes {-0.5, 0.15}.
    const Vec2 mirror(isOnRightWall ? 1 : -1, 1);

    photoMat->node->SetPosition(TrailerUtility::CoorToGridPosition(frame.origin, frame.placeArea) +
                                kPhotoOffset * mirror);
    photoMat->node->sortOrder = SortOrderIn(RoomLayer::WallNormal, frame.SortingOrder() + 1);
    galleryBtnCanvas->SetTarget(frame.node);
    galleryBtnCanvas->worldOffset = kButtonOffset * mirror;
    galleryBtnCanvas->SetActive(isVisit);

    const GalleryItem::List& gallery = isVisit ? PlayerGalleries::tempGallery : PlayerGalleries::myGallery;
    // With an empty gallery, a visitor still gets the button.
    if (gallery.empty()) return;
    PlayerGalleries::cacheMgr->Ready();
    gallery.front()->LoadImage(
        WhileAlive(this, [this, isOnRightWall, request = requestCount](const std::shared_ptr<GalleryItem>&, Rect uv) {
            // Hide raises the count, so a picture asked for at 5 is dropped if another Hide has
            // made it 6 by the time it arrives.
            if (request == requestCount) ShowPicture(isOnRightWall, uv);
        }));
}

void PhotoFrame::ShowPicture(bool isOnRightWall, const Rect& uv) {
    FillTile::CreatePhoto(*photoMat, kPhotoSize, isOnRightWall, uv);
    FillTile::CreatePhoto(*customPhotoFrame, kPhotoSize, isOnRightWall, uv);
    customPhotoFrame->texture = PlayerGalleries::cacheMgr->drawTexture;
}

void PhotoFrame::Hide() {
    ++requestCount;
    photoMat->Clear();
    customPhotoFrame->Clear();
    customPhotoFrame->texture = nullptr;
    galleryBtnCanvas->SetActive(false);
}
