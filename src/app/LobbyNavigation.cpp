/*
 * Passes navigation requests on to the lobby objects that carry them out: UIMgr and its panels,
 * the two lobby bars and the shop tab. The class keeps no state; a call looks its target up afresh
 * through static pointers. Where such a pointer is tested and found null, the request is dropped
 * without a log line, and an Action that came with it is never run. Entering a trailer and opening
 * a player's gallery go through static functions instead, with no test here.
 */
#include "app/LobbyNavigation.h"

#include "lobby/Panel_Lobby.h"
#include "lobby/Tab_Add.h"
#include "lobby/bars/QFMainTab.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/WorldmapCharacter.h"
#include "lobby/map/WorldmapScroll.h"
#include "meta/shop/Tab_Shop.h"
#include "trailer/Panel_Trailer.h"
#include "ui/UIMgr.h"
#include "userstage/gallery/Pop_Gallery.h"

void LobbyNavigation::GameStart(GameMode gameMode, Action onClose) {
    if (UIMgr::Instance) UIMgr::Instance->lobby->GameStart(gameMode, std::move(onClose));
}

void LobbyNavigation::LoadAndStartStage(GameMode gameMode, Action onClose) {
    if (UIMgr::Instance) UIMgr::Instance->lobby->LoadAndStartStage(gameMode, std::move(onClose));
}

// Passes false, where LobbyScene passes true for the first opening as the scene starts.
void LobbyNavigation::OpenLobby() {
    if (UIMgr::Instance) UIMgr::Instance->lobby->Open(false);
}

void LobbyNavigation::ShowPage(int page) {
    if (UIMgr::MainTab) UIMgr::MainTab->Move(page);
}

void LobbyNavigation::GlideToPage(int page) {
    if (UIMgr::MainTab) UIMgr::MainTab->CursorMove(page);
}

// Without a tab bar the result is -1, which is no page, so test it before using it as an index.
int LobbyNavigation::CurrentPage() const {
    return UIMgr::MainTab ? UIMgr::MainTab->CursorIndex() : -1;
}

void LobbyNavigation::MarkPageNew(int page, bool isNew) {
    if (UIMgr::MainTab) UIMgr::MainTab->SetNew(page, isNew);
}

// The bars are tested one by one, so a missing bar doesn't keep the other from changing.
void LobbyNavigation::ShowLobbyBars(bool shown) {
    if (UIMgr::MainTab) UIMgr::MainTab->SetActive(shown);
    if (UIMgr::StateBar) UIMgr::StateBar->SetActive(shown);
}

void LobbyNavigation::SlideLobbyBars(bool shown) {
    if (UIMgr::MainTab) UIMgr::MainTab->Show(shown);
    if (UIMgr::StateBar) UIMgr::StateBar->Show(shown);
}

void LobbyNavigation::RefreshStateBar() {
    if (UIMgr::StateBar) UIMgr::StateBar->Replace();
}

void LobbyNavigation::ShowWorldMap(bool shown) {
    if (UIMgr::Instance && UIMgr::Instance->worldmapScroll) UIMgr::Instance->worldmapScroll->SetActive(shown);
}

void LobbyNavigation::RedrawWorldMap() {
    if (UIMgr::Instance && UIMgr::Instance->worldmapScroll) UIMgr::Instance->worldmapScroll->SetContents(false);
}

void LobbyNavigation::ShowMainYarnOnMap(int yarnId) {
    if (UIMgr::Instance && UIMgr::Instance->worldmapScroll) {
        UIMgr::Instance->worldmapScroll->playerYarn->SetCharacter(yarnId);
    }
}

void LobbyNavigation::OpenTrailer() {
    Panel_Lobby::EnterTrailer(std::nullopt);
}

void LobbyNavigation::VisitTrailer(const FriendData& host, std::function<bool()> leave) {
    // The callback holds its own copy of host, so it doesn't depend on the caller's reference
    // lasting through the load. The leave question is put only after the gallery has loaded: false
    // cancels the visit, and an empty function counts as a yes.
    Panel_Trailer::LoadGalleryOf(host, [host, leave = std::move(leave)] {
        if (!leave || leave()) Panel_Lobby::EnterTrailer(host);
    });
}

void LobbyNavigation::ShowTrailer(bool shown) {
    if (UIMgr::Instance) UIMgr::Instance->trailer->SetShow(shown);
}

void LobbyNavigation::OpenGallery(const std::string& userUuid, const std::string& userName, Action onClosed) {
    Pop_Gallery::OpenFor(userUuid, userName, std::move(onClosed));
}

void LobbyNavigation::OpenMyGallery() {
    // Raises the button's own click, so this takes the same path as a tap on it.
    if (UIMgr::Instance && UIMgr::Instance->addTab) UIMgr::Instance->addTab->btnGallery->onClick.Raise();
}

// Makes the same test as OpenShopAt, so true means that OpenShopAt would act now.
bool LobbyNavigation::HasShop() const {
    return static_cast<bool>(Tab_Shop::Instance);
}

void LobbyNavigation::OpenShopAt(int itemId) {
    if (Tab_Shop::Instance) Tab_Shop::Instance->GoShop(itemId);
}
