// Leads through the popups of a 20-player match: the ranking after each round, and at the end the last ranking, the
// result and the way back to the lobby. It closes them when it is destroyed.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "protocol/Protocol.h"

class Panel_Game;

class SurvivalRankings : public Component {
public:
    explicit SurvivalRankings(Panel_Game& panel) : panel(panel) {}

    // Both take the ranking as it stands, and show it a moment later.
    void ShowRound(int round);
    void ShowResult(const OneMessage::BattleResult& result);

    void CloseRound();
    bool IsResultPending() const { return clearTimer.Active(); }

private:
    // With `onClosed` the player may close it.
    Action Ranking(int round, Action onClosed);
    void OpenResult(const OneMessage::BattleResult& result);
    void OnDestroy() override;

    Panel_Game& panel;
    Subscription roundTimer;
    Subscription clearTimer;
};
