// The cards of a duel or a battle of four, which follow the counters of remaining lines. The other players take them in
// their order. The last of four is the player's own: its rank and own lines left, with the whole match's picture and
// total.
#pragma once

#include <vector>

#include "stageflow/battle/bars/QFPlayerInfo.h"

class MiniPicture;
class TKTopUI_Common;

class PlayerCards : public Component {
public:
    // Also sets every player's counter to the lines of their picture.
    void Bind(const MiniPicture& miniPicture, TKTopUI_Common& counters);
    Vec2 RivalPosition() const { return fwPlayerinfo[0]->imgIcon->node->WorldPosition(); }
    // The player's card says that they left, and ranks after those who are still in. False when they had left
    // already, or have no card.
    bool MarkLeft(int player);

private:
    QFPlayerInfo* CardOf(int player) const;  // null for the player's own in a duel
    void Rerank(const TKTopUI_Common& counters);

    Children<QFPlayerInfo> fwPlayerinfo{this, "playerCard"};
    OptionalChild<Label> txtOwnRemainLineCount{this, "txtOwnRemainLineCount"};  // none in a duel
    std::vector<int> ranking;  // player indexes; equals keep their order
    std::vector<int> left;     // player indexes
    TKTopUI_Common* counters = nullptr;
};
