#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/Pluggable.h"
#include "protocol/Protocol.h"

// The requests that the player state sends to the game server by itself. The application plugs the network in; this
// base class is a client that is not connected.
class PlayerRequests : public Pluggable<PlayerRequests> {
public:
    // Called with the reply's envelope, whatever its result. A lost reply comes as a refused one.
    using OnReply = std::function<void(const OneMessage&)>;

    virtual ~PlayerRequests() = default;

    // The network keeps the callbacks, so they come by value; these defaults drop them.
    // NOLINTBEGIN(performance-unnecessary-value-param)

    virtual bool IsConnect() const { return false; }
    virtual void Ping(OnReply) {}
    virtual void UserGallery(const std::string& /*uuid*/, OnReply) {}
    // The only one that the player waits for, behind the loading indicator.
    virtual void AdViewReward(int /*itemId*/, OnReply) {}
    virtual void AttendanceCheck(OnReply) {}
    virtual void LobbyCheck(OnReply) {}
    virtual void UpdateTutorial(int /*index*/, OnReply) {}
    // Its reply is handled as a push.
    virtual void MissionProgress(const std::vector<Achieve>& /*progress*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
};
