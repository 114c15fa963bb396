/*
 * Ties the shared counters to the visible label through a subscription; a completed line lowers
 * the player's counter and the total together.
 */
#include "stageflow/bars/TKTopUI_Common.h"

REGISTER_COMPONENT(TKTopUI_Common);

void TKTopUI_Common::SetObserverRemainCount(int playerIndex) {
    disList.Add(remainNodeCounts.at(playerIndex).Subscribe(this, [this](int count) {
        // Looked up at each change, so a newly shown bar's label is used.
        if (txtRemainNodeCount) txtRemainNodeCount->SetText(std::to_string(count));
    }));
}

void TKTopUI_Common::CompleteNode(int playerIndex, int completeCount) {
    SetRemainNode(playerIndex, remainNodeCounts.at(playerIndex).Get() - completeCount);
    totalRemainNodeCounts.Set(totalRemainNodeCounts.Get() - completeCount);
}
