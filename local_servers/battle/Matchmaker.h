// The game server's queues for battles. Whoever joins a queue while it fills meets those in it; made-up players take
// the other seats one by one, and after a few seconds the room is opened.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "local_servers/realm/Realm.h"

namespace servers {

class Backend;
class BattleServer;

class Matchmaker {
public:
    Matchmaker(Backend& backend, BattleServer& battles);

    /// Those who ask for a battle of four get one against one.
    bool formsDuels = false;
    /// Where players are sent.
    int battlePort;

    /// Both throw a Refusal. Joining gives up a seat in an earlier battle; cancelling is too late once the new one has
    /// been joined.
    void Join(const std::string& uuid, GameMode mode);
    void Cancel(const std::string& uuid);
    void LeaveQueues(const std::string& uuid);

    /// The news of the queues, for those who wait in them.
    std::vector<Push> Tick();
    /// The way back into a battle that the player was cut off from, if there is one.
    std::vector<Push> Reconnection(const std::string& uuid);

private:
    using Players = std::vector<OneMessage::Player>;

    struct Queue {
        int64_t openedMs = 0;
        Players real;
        Players madeUp;
        size_t toldCount = 0;  // of the players in the last list sent; 0 when a new list is due
    };

    Players LineUp(GameMode mode, const Queue& queue) const;
    OneMessage OpenRoom(GameMode mode, const Players& players);

    Backend& backend;
    BattleServer& battles;
    std::map<GameMode, Queue> queues;
};

}  // namespace servers
