// One level of the season pass: a row of the list, with a free reward on one side and a pass reward on the other.
#pragma once

#include "data/tables/RewardTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

// One side of the row. The whole of it is the claim button.
class PassRewardCell : public Component {
public:
    // The player's standing on one track, in levels.
    struct Track {
        bool isOpen = true;
        int claimed = 0;
        int seen = 0;
    };

    Child<Button> button{this, "."};

    void Show(int itemId, int count, int level, const Track& track);
    // Lights up if the level has been reached since the player last looked.
    void CheckNewReward(int level, const Track& track);

private:
    Child<Image> image{this, "image"};
    Child<Label> itemName{this, "itemName"};
    Child<Label> itemCount{this, "itemCount"};
    Child<Image> line{this, "line"};
    Child<Node> received{this, "received"};
    Child<Node> lock{this, "lock"};
    Child<Node> lockEff{this, "lockEff"};
    Child<Node> unlockEff{this, "unlockEff"};
    Child<Node> activeEff{this, "activeEff"};
};

class PassRewardItem : public ListItem {
public:
    // This season's rows; none when its pattern is not in the table.
    static std::span<const BattlePassItemData> Rows();

    void Setup(std::function<void(int rewardIndex, bool isFree)> getRewardFunc);
    void Reload(ListView* list, int itemIndex) override;
    void CheckNewReward();

private:
    void RefreshRewardItem();
    int RewardNum() const { return Index() + 1; }

    Child<PassRewardCell> freeCell{this, "getFreeBtn"};
    Child<PassRewardCell> passCell{this, "getPassBtn"};
    Child<Label> rateText{this, "rateText"};
    Child<Node> openRate{this, "openRate"};
    Child<Node> lockRate{this, "lockRate"};
};
