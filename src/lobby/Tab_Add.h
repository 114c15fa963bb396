// The lobby's page that leads to the yarn characters and the player-made stages. Each button lays a fresh add-content
// page over it; other features open one by raising that button's click.
#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "ui/Lobby_TabPanel.h"

class AddContent;

class Tab_Add : public Lobby_TabPanel {
public:
    static inline Ref<AddContent> openContent;

    Child<Button> btnCombine{this, "btnCombine"};
    Child<Button> btnYarnBook{this, "btnYarnBook"};
    Child<Button> btnYarnCollection{this, "btnYarnCollection"};
    Child<Button> btnMyStage{this, "btnMyStage"};
    Child<Button> btnGallery{this, "btnGallery"};
    Child<Button> btnShowRoom{this, "btnShowRoom"};
    Child<Button> btnGrandPrix{this, "btnGrandPrix"};

    void OnVisible() override;
    void OnNotVisible() override;

    // Builds "prefab_ui/<templateName>" a little later.
    void OpenPage(std::string templateName);

private:
    void OnLoad() override;
    Routine LoadAddContent(std::string templateName);
    void OnCloseAddContent();
    // Frees what the closed page alone used, then shows the buttons again.
    Routine UnloadeResource();

    Child<Node> rootObject{this, "rootObject"};
};
