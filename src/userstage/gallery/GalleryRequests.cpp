/*
 * Sends the list requests of the gallery screens and records their progress in the shared
 * PreLoadAddContent::ac_state. Preload sets the waiting state, sends in the background, and on the
 * answer sets the outcome before the list is stored or the failure toasted. The public methods
 * differ in what they ask for, where the list goes and when no request is needed.
 */
#include "userstage/gallery/GalleryRequests.h"

#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "userstage/StageTexts.h"
#include "userstage/gallery/AC_ShowRoom.h"

namespace {

using AC_State = PreLoadAddContent::AC_State;

void Preload(OneMessage::Type kind, const char* failureKey, Request::ReplyHandler store) {
    // Set before sending, so that a waiting screen cannot take the result of an earlier request
    // for this one's.
    PreLoadAddContent::ac_state = AC_State::ReceieveWaite;
    Request(kind)
        .InBackground()
        .OnFailure([failureKey](ResultCode) {
            PreLoadAddContent::ac_state = AC_State::ReceieveFeaild;
            StageTexts::Toast(failureKey);
        })
        .Then([store = std::move(store)](const OneMessage& reply) {
            PreLoadAddContent::ac_state = AC_State::ReceieveSuccess;
            store(reply);
        });
}

}  // namespace

void GalleryRequests::MyGallery() {
    Preload(NWMgr::senderM->UserGallery(UserInfo::Uuid()), "_info_gallery_load_feaild",
            [](const OneMessage& reply) { UserInfo::SetMyGallery(reply.usergallery().stagelist()); });
}

void GalleryRequests::UserGallery(const std::string& userUuid, Action onStored) {
    Preload(NWMgr::senderM->UserGallery(userUuid), "_info_gallery_load_feaild",
            [onStored = std::move(onStored)](const OneMessage& reply) {
                UserInfo::SetTempGallery(reply.usergallery().stagelist());
                Call(onStored);
            });
}

void GalleryRequests::ShowRoom() {
    if (!AC_ShowRoom::IsRefreshAble()) {
        PreLoadAddContent::ac_state = AC_State::ReceieveSuccess;
        return;
    }
    // The wait runs from the sending, so after a failure a list already held is served until it
    // ends.
    AC_ShowRoom::SetRefreshAbleTime();
    Preload(NWMgr::senderM->ShowRoom(), "_info_showroom_load_feaild",
            [](const OneMessage& reply) { UserInfo::SetShowRoomGallery(reply.grandprix().stagelist()); });
}

bool GalleryRequests::GrandPrix() {
    // Id 5 asks for season 4; id 0 gives -1, so nothing is sent and ac_state stays as it was.
    const int season = UserInfo::grandprixId() - 1;
    if (season < 0) {
        StageTexts::Toast("_info_ready_season");
        return false;
    }
    Preload(NWMgr::senderM->GrandPrix(season), "_info_grandprix_load_feaild",
            [](const OneMessage& reply) { UserInfo::SetGrandPrixGalleryGallery(reply.bestgrandprix()); });
    return true;
}
