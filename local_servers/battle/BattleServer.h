// Keeps the rooms, connects each real player with a seat, and pays the prizes. Rooms are saved whenever a real player's
// part in them changes, since the game's own servers end with its process.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "local_servers/battle/Room.h"
#include "local_servers/wire/MessageServer.h"

namespace servers {

class BattleServer final : public MessageServer {
public:
    /// Sends pushes over the players' game connections.
    using Courier = std::function<void(const std::vector<Push>&)>;

    BattleServer(const Site& site, Courier courier);

    void Tick() override;

    /// Returns the room's id.
    int OpenRoom(GameMode mode, const std::vector<OneMessage::Player>& players);
    /// The room that the player has joined and is still in.
    std::optional<int> RoomOf(const std::string& uuid);
    /// Gives up the player's seat, if there is one.
    void Unseat(const std::string& uuid);

private:
    void Serve(const Request& request) override;
    bool OpensWith(OneMessage::Type kind) const override {
        return kind == OneMessage::VERSIONCHECK || kind == OneMessage::BATTLEJOIN;
    }
    void OnClosed(ConnectionId connection) override;

    void Join(const Request& request);
    std::string PlayerOn(ConnectionId connection) const;
    void AdvanceRooms();
    void Publish(const Room::News& news);
    void Save();

    Courier courier;
    std::map<int, Room> rooms;                        // by id
    std::map<std::string, ConnectionId> connections;  // by uuid
};

}  // namespace servers
