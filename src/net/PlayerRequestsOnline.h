// Carries the requests of the player state to the game server. A lost reply is answered as a refusal.
#pragma once

#include "state/PlayerRequests.h"

class PlayerRequestsOnline : public PlayerRequests {
public:
    bool IsConnect() const override;
    void Ping(OnReply onReply) override;
    void UserGallery(const std::string& uuid, OnReply onReply) override;
    void AdViewReward(int itemId, OnReply onReply) override;
    void AttendanceCheck(OnReply onReply) override;
    void LobbyCheck(OnReply onReply) override;
    void UpdateTutorial(int index, OnReply onReply) override;
    void MissionProgress(const std::vector<Achieve>& progress) override;
};
