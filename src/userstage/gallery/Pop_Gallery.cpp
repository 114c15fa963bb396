/*
 * Lists another player's stages from UserInfo::tempGallery. The request must be sent, or its state
 * set, before the popup is created, because OnStart waits on the shared list state and then either
 * fills the grid or closes. A tapped cell hides this popup behind the ready popup, whose closing
 * shows it again.
 */
#include "userstage/gallery/Pop_Gallery.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "userstage/StageTexts.h"
#include "userstage/gallery/GalleryRequests.h"
#include "userstage/gallery/Pop_UserStageReady.h"
#include "userstage/gallery/PreLoadAddContent.h"

REGISTER_COMPONENT(Pop_Gallery);

void Pop_Gallery::OpenFor(const std::string& userUuid, const std::string& userName, Action onClosed) {
    GalleryRequests::UserGallery(userUuid);
    Create([userName, onClosed = std::move(onClosed)](Pop_Gallery* popup) {
        // Without a popup there is nothing that could close later, so the opener is told at once.
        if (!popup) return Call(onClosed);
        popup->SetUpName(userName);
        popup->onClose = onClosed;
    });
}

void Pop_Gallery::Create(std::function<void(Pop_Gallery*)> instanceCall) {
    PopupBase::Create("Pop_Gallery", std::move(instanceCall));
}

void Pop_Gallery::SetUpName(const std::string& userName) {
    txtTitle->SetText(Format(DataMgr::GetString("_gallery_of_user"), StageTexts::Author(userName)));
}

void Pop_Gallery::OnLoad() {
    txtTitle->SetMarkup(false);
    grid->onButtonUp.Add(this, [this](const Thumbnail& cell) {
        Hide();
        cell.OpenReadyPopup(cell.Item()->IsGrandprix());
        UIMgr::Instance->userReady->onClose = WhileAlive(this, [this] { Show(); });
    });
}

void Pop_Gallery::OnStart() {
    Routine::Run(this, PreLoadAddContent::AwaitList([this](bool succeeded) {
                     if (succeeded) {
                         SetUp();
                     } else {
                         Close(false);
                     }
                 }));
}

void Pop_Gallery::OnDestroy() {
    // Stops the stages' loading in every case, even where the list itself is kept below.
    for (const auto& item : UserInfo::tempGallery) item->LoadStop();
    // A friend's trailer goes on using the list, and a gallery page the atlas.
    if (!UIMgr::Instance || !UIMgr::Instance->IsLobby()) return;
    // A gallery page still showing keeps the thumbnails; the list is emptied either way.
    if (!UIMgr::Instance->GetActiveAddContent<PreLoadAddContent>()) Thumbnail::Release(UserInfo::tempGallery);
    UserInfo::tempGallery.clear();
}

void Pop_Gallery::SetUp() {
    txtAllCount->SetText(std::to_string(UserInfo::tempGallery.size()));
    grid->SetUp(UserInfo::tempGallery);
}

void Pop_Gallery::RefreshAll() {
    // The new list is stored even if this popup has gone; only the redraw depends on it.
    GalleryRequests::UserGallery(UserInfo::CustomStageDetail.useruuid(), WhileAlive(this, [this] { SetUp(); }));
}
