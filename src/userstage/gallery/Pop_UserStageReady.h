#pragma once
// Shown before another player's stage, which is UserInfo::GalleryItem_: its facts, and the ways to play it, vote on
// it, report it and see its author's other stages.

#include "data/FrameData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"
#include "userstage/gallery/DifficultyLabel.h"

class ReadyItems;

class Pop_UserStageReady : public PopupBase {
public:
    Pop_UserStageReady();

    // It opens once the stage's detail is known. If that fails it never does, and onClose is called all the same.
    void Open_Grandprix(TexturePtr icon, Rect uv, bool isBest);

    void OnFront() override;

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnClosing() override { imgIcon->texture = nullptr; }

    void PopupSetting(const OneMessage::CustomStageDetail& detail, TexturePtr icon, Rect uv, bool isBest);
    void ShowPicture();
    void ShowStanding(bool isBest);

    void OnButtonStart();
    void SendStart();
    void Play();
    void OnStartRefused(int result);
    void OpenAuthorsGallery();
    void OnIconClick();

    void OnButtonReport();
    void OnReported(bool isRemove);
    void OnReportRefused(int result);
    void GalleryVote(bool isLike);
    Action Closer();

    Child<Node> objLoading{this, "objLoading"};
    Child<Button> btnStart{this, "btnStart"};
    Child<Button> btnReport{this, "btnReport"};
    Child<Button> btnMakerGallery{this, "btnMakerGallery"};
    Child<Button> btnIcon{this, "btnIcon"};
    Child<Node> rootVote{this, "rootVote"};
    Child<Button> btnGood{this, "btnGood"};
    Child<Button> btnFun{this, "btnFun"};
    Child<Button> btnBad{this, "btnBad"};
    Child<ReadyItems> items;
    Child<Image> imgRect{this, "imgRect"};
    Child<Node> imgPicture{this, "imgPicture"};
    Child<RawImage> imgIcon{this, "imgStageIcon"};
    Child<Node> medalRow{this, "medalRow"};
    Children<Node> imgMedals{this, "on"};
    Child<Label> txtSize{this, "txtSize"};
    Child<Label> txtTimeLimit{this, "txtTimeLimit"};
    Child<Label> txtTargetScore{this, "txtTargetScore"};
    Child<Label> txtUser{this, "txtUser"};
    Child<DifficultyLabel> txtDifficulty{this, "txtDifficulty"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtLikes{this, "txtLikes"};
    Child<Label> txtRewardInfo{this, "txtRewardInfo"};
    Child<Label> txtMultiplyInfo{this, "txtMultiplyInfo"};

    std::vector<std::string> gradations;  // sprites
    int gradationIdx = 0;
    std::optional<FrameData> frameData;
};
