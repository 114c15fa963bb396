// How many stages of each world the player, or a friend, has cleared.
#pragma once

#include "ui/PopupBase.h"

class Pop_PhotoFrame_MoreInfo : public PopupBase {
public:
    static void Craete(std::function<void(Pop_PhotoFrame_MoreInfo*)> action);

    // Each is a number of cleared stages.
    void SetTotalStageInfo(int cleardSpeed, int cleardItem, int cleardWool, int cleardSpecial);

private:
    void OnLoad() override;
    static void SetStageInfo(int current, int total, const Node& row);

    Child<Button> okBtn{this, "okBtn"};
    Child<Node> puzzleRow{this, "puzzleRow"};
    Child<Node> specialRow{this, "specialRow"};
    Child<Node> itemRow{this, "itemRow"};
    Child<Node> lineRow{this, "lineRow"};
    Child<Node> totalRow{this, "totalRow"};
};
