/*
 * Keeps at most one add-content page over the tab's buttons. A button leads through OpenPage to
 * LoadAddContent, which closes the page in openContent, builds the next and hides the buttons. The
 * page's closing comes back through OnCloseAddContent, which refreshes the tab and frees unused
 * assets.
 */
#include "lobby/Tab_Add.h"

#include "assets/AssetManager.h"
#include "engine/scene/Templates.h"
#include "ui/AddContent.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "userstage/gallery/GalleryRequests.h"

REGISTER_COMPONENT(Tab_Add);

namespace {
constexpr int kFramesToLoad = 2;
}

void Tab_Add::OnLoad() {
    UIMgr::Instance->addTab = this;
    btnCombine->onClick.Add(this, [this] { OpenPage("AC_Combine"); });
    btnYarnBook->onClick.Add(this, [this] { OpenPage("AC_YarnBook"); });
    btnYarnCollection->onClick.Add(this, [this] { OpenPage("AC_YarnCollection"); });
    btnMyStage->onClick.Add(this, [this] { OpenPage("AC_Editor"); });
    btnGallery->onClick.Add(this, [this] {
        // Asked for before the page is built, which happens some frames later.
        GalleryRequests::MyGallery();
        OpenPage("AC_Gallery");
    });
    btnShowRoom->onClick.Add(this, [this] {
        GalleryRequests::ShowRoom();
        OpenPage("AC_ShowRoom");
    });
    btnGrandPrix->onClick.Add(this, [this] {
        // Unlike the two above, this page opens only if the call returns true.
        if (GalleryRequests::GrandPrix()) OpenPage("AC_Grandprix");
    });
}

void Tab_Add::OnVisible() {
    Lobby_TabPanel::OnVisible();
    if (openContent) openContent->StepBack();
}

void Tab_Add::OnNotVisible() {
    Lobby_TabPanel::OnNotVisible();
    // A page that is aside survives leaving the tab, and OnVisible makes it step back on return.
    if (openContent && !openContent->IsAside()) openContent->Close(false);
}

void Tab_Add::OpenPage(std::string templateName) {
    Routine::Run(this, LoadAddContent(std::move(templateName)));
}

Routine Tab_Add::LoadAddContent(std::string templateName) {
    SystemUI::SetLoading(true);
    co_await Frames(kFramesToLoad);
    SystemUI::SetLoading(false);

    // Closing the old page and storing the new one happen without a wait in between, so
    // UnloadeResource, which looks a frame later, finds the new page.
    if (openContent) openContent->Close();
    openContent = Templates::Instantiate<AddContent>("prefab_ui/" + templateName, node);
    rootObject->SetActive(false);
    openContent->Init(node, WhileAlive(this, [this] { OnCloseAddContent(); }));
}

void Tab_Add::OnCloseAddContent() {
    Replace();
    Routine::Run(this, UnloadeResource());
}

Routine Tab_Add::UnloadeResource() {
    SystemUI::SetLoading(true);
    AssetManager::UnloadUnusedAssets();
    co_await NextFrame();
    SystemUI::SetLoading(false);
    // A page that opened the next one in its place keeps the buttons hidden.
    if (!openContent) rootObject->SetActive(true);
}
