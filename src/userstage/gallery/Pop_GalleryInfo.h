/*
 * A popup bound to one stage at a time. Open must run before anything else, since the notice, the
 * preview and the three actions read the stage without checking that there is one.
 */
#pragma once
// One of the player's own published stages, to play, delete or share.

#include "data/FrameData.h"
#include "engine/widgets/Image.h"
#include "state/gallery/GalleryItem.h"
#include "ui/PopupBase.h"
#include "userstage/gallery/DifficultyLabel.h"

class Pop_GalleryInfo : public PopupBase {
public:
    // Also opens the popup itself; the item must not be null.
    void Open(std::shared_ptr<GalleryItem> item);

private:
    void OnLoad() override;
    void OnClosing() override;

    void ShowNotice();
    // Decodes the stage again on each call, so data that arrived later is picked up.
    void ShowPreview();
    bool IsPaused() const;

    void Play();
    void Delete();
    void Share();

    Child<Image> imgBackground{this, "imgBackground"};
    Child<Label> txtName{this, "txtName"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Node> objDescriptGroup{this, "objDescriptGroup"};
    Child<Label> txtDescript{this, "txtDescript"};
    Child<Node> imgDescriptMakr_Cup{this, "imgDescriptMakr_Cup"};
    Child<Node> imgDescriptMakr_Warning{this, "imgDescriptMakr_Warning"};
    Child<Node> imgDescriptMakr_Ban{this, "imgDescriptMakr_Ban"};
    Child<Node> objBestMedal{this, "objBestMedal"};
    Child<Label> txtLikeCount{this, "txtLikeCount"};
    Child<Node> imgPhotoRect{this, "imgPhotoRect"};
    Child<Image> imgPhoto{this, "imgPhoto"};
    Child<Node> imgIconPicture{this, "imgIconPicture"};
    Child<Node> loadingObject{this, "loadingObject"};
    Child<Label> txtSize{this, "txtSize"};
    Child<DifficultyLabel> txtDiffculty{this, "txtDiffculty"};
    Child<Button> btnDelete{this, "btnDelete"};
    Child<Button> btnStart{this, "btnStart"};
    Child<Button> btnShare{this, "btnShare"};

    // Shared ownership keeps the stage alive even when the gallery list drops it.
    std::shared_ptr<GalleryItem> nowItem;
    // Empty while the data is missing or the stage is withdrawn, and after closing.
    std::optional<FrameData> frameData;
};
