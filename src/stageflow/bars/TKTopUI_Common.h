// The counters of remaining lines, one for each player of a match, which all top bars share. The player's own is
// written into the bar that is on screen.
#pragma once

#include <array>

#include "engine/widgets/Label.h"

class TKTopUI_Common : public Component {
public:
    static constexpr int kMostPlayers = 20;

    void SetTextComponent(Label* text) { txtRemainNodeCount = text; }
    // Until Dispose, the text follows that player's counter.
    void SetObserverRemainCount(int playerIndex);
    void Dispose() { disList.Clear(); }

    void CompleteNode(int playerIndex, int completeCount);
    bool IsClear(int playerIdx) const { return remainNodeCounts.at(playerIdx).Get() == 0; }
    void SetRemainNode(int playerIdx, int remainCount) { remainNodeCounts.at(playerIdx).Set(remainCount); }
    void SetUnConnectNode(int count) { unconnectNodeCounts.Set(count); }

    std::array<Observable<int>, kMostPlayers> remainNodeCounts;
    Observable<int> totalRemainNodeCounts;  // only CompleteNode moves it along
    Observable<int> unconnectNodeCounts;
    Subscriptions disList;

private:
    Ref<Label> txtRemainNodeCount;
};
