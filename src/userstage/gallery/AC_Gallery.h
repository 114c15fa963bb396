#pragma once
// The page of the stages that the player has published.

#include "userstage/gallery/GalleryGrid.h"
#include "userstage/gallery/PreLoadAddContent.h"

class AC_Gallery : public PreLoadAddContent {
private:
    void OnLoad() override;
    void OnDestroy() override;
    void SetUp() override;
    void Refresh() override;

    Child<GalleryGrid> grid{this, "grid"};
    Child<Label> txtAllCount{this, "txtAllCount"};
};
