// Shows one finished picture: simply with its name, right after a clear, or as the card of a stage with the player's
// score and medals. Callers set `onClose` after opening it.
#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class GalleryItem;

class Pop_PhotoInfo : public PopupBase {
public:
    // The name may be a text key.
    void Open(Sprite picture, const std::string& name);
    // The card of a built-in stage. It draws the shared preview picture, which the caller releases.
    void Open(int stageId);
    void Open_Custom(Sprite picture, const GalleryItem& item);

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override { photoImage->material = {}; }

    void ClearUI();
    void SetPicture(Sprite picture, bool inColour);
    void FixPhotoSize();
    void OpenCard(Sprite picture, std::string label, std::string name, bool cleared);
    void FetchScore(int stageId);
    void ShowMedals(int count);

    Child<Label> stageIdText{this, "stageIdText"};
    Child<Label> photoNameText{this, "photoNameText"};
    Child<Label> photoSimpleNameText{this, "photoSimpleNameText"};
    Child<Label> scoreText{this, "scoreText"};
    Children<Node> medals{this, "medal"};
    Child<Image> photoImage{this, "photoImage"};
    Child<Node> flagRoot{this, "flagRoot"};
    Children<Image> flagImages{this, "flagImage"};
    Child<Node> scoreBar{this, "scoreBar"};
    Child<Node> simpleTitleBar{this, "simpleTitleBar"};
    Child<Button> background{this, "background"};
    Child<Button> cardBackground{this, "cardBackground"};
    Child<Node> frameRect{this, "frameRect"};
    Child<Button> closeBtn{this, "closeBtn"};
    Vec2 originRect{0};
    Vec2 frameMargin{0};
    Color clearedFlag, openFlag, openTint;
};
