// The lobby's page with the pictures of the speed world and the special stages, as a wall of framed photos.
#pragma once

#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Toggle.h"
#include "lobby/photos/PhotoWall.h"
#include "lobby/photos/ScrollPreviewBar.h"
#include "ui/Lobby_TabPanel.h"

class Tab_PhotoFrame : public Lobby_TabPanel {
public:
    // The stage of every cell, in the order of the wall.
    static inline std::vector<int> StageIds;

    void OnVisible() override;
    void OnNotVisible() override;
    void Replace() override;

private:
    void OnLoad() override;
    void OnDisable() override;

    void CheckBoxValueChanged();
    void RefreshScrollView();
    void ShowCount();
    void FillChapters();
    void MarkChapterInView();
    void PhotoTouchEvnet(int stageIndex);

    Child<ListView> scrollView{this, "photoWall"};
    Child<Toggle> commonCheckBox{this, "commonCheckBox"};
    Child<Toggle> specialCheckBox{this, "specialCheckBox"};
    Child<Label> photoCountText{this, "photoCountText"};
    Child<Button> helpBtn{this, "helpBtn"};
    Child<Button> moreInfoBtn{this, "moreInfoBtn"};
    Child<ScrollPreviewBar> previewBar{this, "previewBar"};
    PhotoWall wall;
};
