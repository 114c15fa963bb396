// Stands between a stage of the speed, item or line world and its play: it shows the stage, the player's items and the
// friends' ranking, and its start button checks the play point before it hands over to the opener.
#pragma once

#include "stageflow/popups/FriendRanking.h"
#include "stageflow/popups/ReadyItems.h"
#include "stageflow/popups/ReadyPopup.h"

class Pop_StageReady : public ReadyPopup {
public:
    // What the lobby's tutorials point at.
    Child<Node> timeLabelRect{this, "timeLabelRect"};
    Child<Node> itemViewRect{this, "itemViewRect"};
    Child<Node> itemRect{this, "lineItemPanel"};

    // The opener has selected the stage in UserInfo and GamePlayInfo.
    void Open(Sprite icon, Sprite ground, int stageTotalIdx, const StageData& stageData, Action startAction);
    void ReOpen();

    void ResetCooldown(int stageTotalIdx) { ranking->ResetCooldown(stageTotalIdx); }
    void OnButtonStart() override;

private:
    void OnLoad() override;
    void OnDisable() override { imgIcon->SetSprite(Sprite()); }
    RefillableItem OwnItem() const override;
    void ShowStock() override;

    void ArrangeFor(bool lineWorld);
    void ShowGoals(const FrameData& picture, bool lineWorld);

    Child<Button> btnhelp{this, "btnhelp"};
    Child<ReadyItems> items{this, "puzzleItemPanel"};
    Child<FriendRanking> ranking{this, "ranking"};
    Child<Image> imgRect{this, "imgRect"};
    Child<Image> imgIcon{this, "imgStage"};
    Child<Node> imgClearMark{this, "imgClearMark"};
    Child<Node> bodyRect{this, "bodyRect"};
    Child<Node> lineItemPanel{this, "lineItemPanel"};
    Child<Node> targetScorePanel{this, "targetScorePanel"};
    Child<Node> imgMedalSlots{this, "imgMedalSlots"};
    Children<Node> imgMedals{this, "on"};
    Child<Label> hintCountText{this, "hintCountText"};
    Child<Label> txtStage{this, "txtStage"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtSize{this, "txtSize"};
    Child<Label> txtTime{this, "txtTime"};
    Child<Label> txtTargetScore{this, "txtTargetScore"};
    Sprite stagePicture;
};
