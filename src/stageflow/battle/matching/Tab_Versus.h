// The lobby's page of the battles. It leads from a mode's button through the matchmaking and the battle server's door
// to the play panel, or, whatever goes wrong on the way, back to a usable lobby.
#pragma once

#include "engine/widgets/Button.h"
#include "protocol/Protocol.h"
#include "ui/Lobby_TabPanel.h"

class Tab_Versus : public Lobby_TabPanel {
public:
    void OnVisible() override;

    void MatchingJoin(GameMode gameMode);
    // Returns to the battle that the player was cut off from.
    void ResumeBattle();

    // Hides the lobby's bars and the 20-player button, or shows them again.
    void Waite(bool waite);

private:
    void OnLoad() override;

    void OnMatchingPlayers(const OneMessage& message);
    void OnMatchingCompletion(const OneMessage& message);
    void OnMatchingCancel(const OneMessage& message);

    void Connect();
    void BattleJoin();
    void Enter(const OneMessage::BattleJoin& join);
    // The battle server cannot be reached, or keeps its reply. A new match waits on in its popup, which the player may
    // cancel; only a resumption, which has none, gives up.
    void OutOfReach();
    // Drops the battle server and the wait, and tells the player why.
    void Fail(const char* toastKey);
    void GiveUp();
    // A battle that was to be resumed is not: back to the world map.
    void EndResumption();
    void StopWaiting();
    void ClosePopup();

    Child<Button> btnP20{this, "btnP20"};
    Child<Node> p20Condition{this, "p20Condition"};
    Child<Button> btnCP_Division{this, "btnCP_Division"};
};
