// The row of one achievement or daily mission, with the button that claims its reward.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/missions/MissionEntry.h"

// The row is reused for different entries, so SetAchievementNode sets every part anew, including
// those that are only switched off.
class AchievementNode : public Component {
public:
    void SetAchievementNode(const MissionEntry& shown);
    void ReceiveItem();

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtRewardCount{this, "txtRewardCount"};
    Child<Label> txtProgress{this, "txtProgress"};
    Child<Button> btnReceive{this, "btnReceive"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Image> imgFill{this, "imgFill"};
    Child<Node> imgEvent{this, "imgEvent"};
    Child<Node> imgDone{this, "imgDone"};
    Child<Particles> fxMaximum{this, "fxMaximum"};

    // Both fills are read once from the attributes; the entry's kind decides which one the bar
    // uses.
    Sprite achievementFill;
    Sprite dailyFill;
    // A copy of the entry shown, from which ReceiveItem takes the id to claim.
    MissionEntry entry;
};
