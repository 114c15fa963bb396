// One player of a duel or a battle of four: the board in miniature, the name, the lines left and a badge for the rank.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"

class QFPlayerInfo : public Component {
public:
    Child<Image> imgIcon{this, "imgIcon"};

    // Without a picture the card hides; without a player it keeps its name.
    void SetPlayerInfo(const Sprite& icon, const OneMessage::Player* player);
    // 0 is the first; an index that has no badge shows none.
    void SetRank(int rankIndex);
    void SetRemainLineCount(int count);
    // The player has left: the card fades, and says so in place of the count.
    void ShowLeft();

private:
    Children<Node> ranks{this, "rankBadge"};
    Child<Image> imgIconRect{this, "imgIconRect"};
    Child<Label> txtName{this, "txtName"};
    Child<Label> txtRemainLineCount{this, "txtRemainLineCount"};
    bool hasLeft = false;
};
