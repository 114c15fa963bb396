/*
 * Moves the battle rooms on, both with each Tick and before each message is served. Moving on
 * means advancing a room to the current time, sending its news to the players connected, paying
 * those whose place is decided and dropping the room once it is over. The connections map says who
 * is present: Join adds a player, and a player missing from it when placed gets no prize. Save
 * writes the rooms as a whole, and the constructor restores them.
 */
#include "local_servers/battle/BattleServer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "local_servers/account/Directory.h"
#include "local_servers/battle/BattlePrizes.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct SavedRooms {
    /// Never starts over: clients tell by a room's id whether what they have saved belongs to it.
    int lastId = 0;
    std::map<int, Room::Record> rooms;
    RECORD("SavedRooms", lastId, rooms)
};

}  // namespace

BattleServer::BattleServer(const Site& site, Courier courier) : MessageServer(site), courier(std::move(courier)) {
    backend.Transact([this](Realm& realm) {
        // Each room is restored under its own guard, so that one that fails does not keep the
        // others from coming back.
        for (const auto& [id, record] : Stored<SavedRooms>(realm).rooms) {
            // Its pictures may have changed with the content since it was saved.
            Guarded([&] { rooms.try_emplace(id, realm, record); });
        }
    });
}

void BattleServer::Tick() {
    MessageServer::Tick();
    AdvanceRooms();
}

int BattleServer::OpenRoom(GameMode mode, const std::vector<OneMessage::Player>& players) {
    int id = 0;
    backend.Transact([&](Realm& realm) {
        // Counting up in the store gives each room a new id even after a restart. The room itself
        // is stored by the next Save.
        id = ++Stored<SavedRooms>(realm).lastId;
        rooms.try_emplace(id, realm, mode, players);
    });
    return id;
}

std::optional<int> BattleServer::RoomOf(const std::string& uuid) {
    for (auto& [id, room] : rooms) {
        // A seat that was assigned but not yet joined does not count as being in the room.
        if (const Room::Seat* seat = room.SeatOf(uuid); seat && seat->hasJoined) return id;
    }
    return std::nullopt;
}

void BattleServer::Unseat(const std::string& uuid) {
    for (auto& [id, room] : rooms) {
        if (Room::Seat* seat = room.SeatOf(uuid)) room.Leave(*seat, backend.Now());
    }
    connections.erase(uuid);
}

void BattleServer::Serve(const Request& request) {
    // What was due before this message must have happened, and been told, before it is looked at.
    AdvanceRooms();
    // Looked up after the rooms have advanced, since that takes players who have been placed off
    // the connections.
    const std::string uuid = PlayerOn(request.connection);
    switch (request.message.type()) {
        case OneMessage::BATTLEJOIN: return Join(request);
        case OneMessage::BATTLEOUT:
            Unseat(uuid);
            Save();
            return Send(request.connection, Echo(request.message));
        case OneMessage::PLAYDATA:
            // Play data from someone who is in no room, perhaps because it has just ended, is
            // passed over without a refusal.
            if (const std::optional<int> id = RoomOf(uuid)) {
                Room& room = rooms.at(*id);
                room.Complete(*room.SeatOf(uuid), request.message.playdata().clearnum(), backend.Now());
            }
            // Advances once more so that what this completion brings about is told at once and not
            // at the next Tick.
            return AdvanceRooms();
        default: throw Refusal(OneMessage::RESULT_INVALID_PACKET);
    }
}

void BattleServer::OnClosed(ConnectionId connection) {
    // Only the link goes and the seat stays, so the player can join the same room again over a new
    // connection. For a connection without a player the uuid is empty and nothing is erased.
    connections.erase(PlayerOn(connection));
}

void BattleServer::Join(const Request& request) {
    const OneMessage::BattleJoin& join = request.message.battlejoin();
    const auto room = rooms.find(join.roomid());
    // An unknown room and a room without a seat for this player get the same answer.
    Room::Seat* seat = room == rooms.end() ? nullptr : room->second.SeatOf(join.guid());
    Require(seat, OneMessage::RESULT_PLAYTIMEOUT);
    // A join carries no secret, so it cannot take a seat from whoever is playing in it.
    Require(!connections.contains(join.guid()) && PlayerOn(request.connection).empty(),
            OneMessage::RESULT_ALREADY_PROCESSED);

    OneMessage reply = Echo(request.message);
    // The echo carries the request's own body, which has to go before the room writes its answer
    // there.
    reply.mutable_battlejoin()->Clear();
    room->second.Join(*seat, *reply.mutable_battlejoin());
    Save();
    // Linked only after joining and saving have succeeded, so that a failure does not leave the
    // player marked as present and shut out of a second try.
    connections[join.guid()] = request.connection;
    AdmitConnection(request.connection);
    Send(request.connection, reply);
}

std::string BattleServer::PlayerOn(ConnectionId connection) const {
    const auto found = std::ranges::find(connections, connection, [](const auto& entry) { return entry.second; });
    return found == connections.end() ? "" : found->first;
}

void BattleServer::AdvanceRooms() {
    bool mustSave = false;
    for (auto entry = rooms.begin(); entry != rooms.end();) {
        Room& room = entry->second;
        bool goesOn = false;  // a room that fails is given up
        Guarded([&] {
            room.AdvanceTo(backend.Now());
            Room::News news = room.TakeNews();
            mustSave |= news.mustSave;
            Publish(news);
            goesOn = !room.IsOver();
        });
        // A room that is over or has failed must leave the store too, or a restart would bring it
        // back.
        mustSave |= !goesOn;
        entry = goesOn ? std::next(entry) : rooms.erase(entry);
    }
    if (mustSave) Guarded([this] { Save(); });
}

void BattleServer::Publish(const Room::News& news) {
    for (const Push& push : news.messages) {
        if (connections.contains(push.uuid)) Send(connections.at(push.uuid), push.message);
    }
    for (const Room::Placing& placing : news.placings) {
        // Being away at the end is as good as leaving.
        const auto connection = connections.extract(placing.uuid);
        if (!connection) continue;

        std::optional<OneMessage> result;
        courier(backend.Transact([&](Realm& realm) {
            if (const auto account = Directory(realm).Find(placing.uuid))
                result = BattlePrizes::Give(*account, placing);
        }));
        if (result) Send(connection.mapped(), *result);
    }
}

void BattleServer::Save() {
    backend.Transact([this](Realm& realm) {
        auto& saved = Stored<SavedRooms>(realm).rooms;
        // Cleared first so that rooms which have ended do not linger in the store.
        saved.clear();
        for (const auto& [id, room] : rooms) saved[id] = room.Saved();
    });
}

}  // namespace servers
