/*
 * Gathers players into one queue a mode, opened by the first real player who joins. Tick fills the
 * line-up with made-up players as time passes and tells those waiting whenever its size changes.
 * Once kFillMs has passed, it opens a room on the battle server with that line-up and sends its
 * address to the real players. Join first takes a player out of every queue and battle seat, so
 * nobody waits in two places.
 */
#include "local_servers/battle/Matchmaker.h"

#include <algorithm>

#include "local_servers/account/MadeUpPlayers.h"
#include "local_servers/account/Profile.h"
#include "local_servers/battle/BattleServer.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/realm/Refusal.h"

namespace servers {
namespace {

constexpr int64_t kFillMs = 5'000;

int SeatsOf(GameMode mode) {
    return mode == OneMessage::P20_MODE ? 20 : mode == OneMessage::C4_MODE ? 4 : 2;
}

OneMessage::Player PlayerOf(const Account& account) {
    OneMessage::Player player;
    player.set_guid(account.uuid);
    player.set_name(Profile::Of(account).name);
    player.set_ai(Profile::Of(account).isMadeUp);
    player.set_characterid(Yarns(account).record.mainYarn.id());
    player.set_ispass(SeasonPass(account).Info().ownedpass());
    return player;
}

template <class Body>
void WriteAddress(Body& body, int port, int roomId) {
    body.set_ip(kLoopback);
    body.set_domain(kLoopback);
    body.set_port(port);
    body.set_roomid(roomId);
}

}  // namespace

Matchmaker::Matchmaker(Backend& backend, BattleServer& battles)
    : battlePort(battles.Port()), backend(backend), battles(battles) {}

void Matchmaker::Join(const std::string& uuid, GameMode mode) {
    Require(mode == OneMessage::P20_MODE || mode == OneMessage::C4_MODE, OneMessage::RESULT_MATCHING_FAIL);
    // Duels cannot be asked for directly. While formsDuels is set, a request for a battle of four
    // enters the duel queue, which has 2 seats and not 4.
    if (formsDuels && mode == OneMessage::C4_MODE) mode = OneMessage::PVP_MODE;
    LeaveQueues(uuid);
    battles.Unseat(uuid);

    backend.Transact([&](Realm& realm) {
        Queue& queue = queues[mode];
        // Real players alone can fill a queue before its time is up. A third one in a duel queue
        // is refused until Tick has opened the room.
        Require(std::ssize(queue.real) < SeatsOf(mode), OneMessage::RESULT_MATCHING_FAIL);
        if (queue.real.empty()) {
            // The first player starts the clock afresh and gets a newly shuffled set of made-up
            // players. Those who join later share both, so the line-up grows without changing its
            // order.
            queue = {.openedMs = realm.now};
            for (const Account& account : MadeUpPlayers::All(realm)) queue.madeUp.push_back(PlayerOf(account));
            realm.dice.Shuffle(queue.madeUp);
        }
        queue.real.push_back(PlayerOf(Account(realm, uuid)));
        // Makes the next Tick send the list even if the size comes out the same, as the newcomer
        // has not seen it and the names have changed.
        queue.toldCount = 0;
    });
}

void Matchmaker::Cancel(const std::string& uuid) {
    // A player who has joined the room can no longer cancel. One who has only been assigned a seat
    // gives it up below.
    Require(!battles.RoomOf(uuid), OneMessage::RESULT_ALREADY_PROCESSED);
    LeaveQueues(uuid);
    battles.Unseat(uuid);
}

void Matchmaker::LeaveQueues(const std::string& uuid) {
    for (auto& [mode, queue] : queues) {
        if (std::erase_if(queue.real, [&](const auto& player) { return player.guid() == uuid; })) queue.toldCount = 0;
    }
}

std::vector<Push> Matchmaker::Tick() {
    std::vector<Push> pushes;
    for (auto& [mode, queue] : queues) {
        if (queue.real.empty()) continue;
        // Worked out before the queue is emptied below, as it starts from the real players waiting
        // there.
        const Players players = LineUp(mode, queue);
        if (backend.Now() - queue.openedMs >= kFillMs) {
            const Players seated = std::exchange(queue.real, {});
            const OneMessage completion = OpenRoom(mode, players);
            // Stores the new size while comparing it with the old one, so an unchanged line-up is
            // not sent again at each Tick.
            for (const auto& player : seated) pushes.push_back({player.guid(), completion});
        } else if (std::exchange(queue.toldCount, players.size()) != players.size()) {
            OneMessage list;
            list.set_type(OneMessage::MATCHINGPLAYERS);
            list.mutable_matchingplayers()->mutable_players()->Assign(players.begin(), players.end());
            for (const auto& player : queue.real) pushes.push_back({player.guid(), list});
        }
    }
    return pushes;
}

Matchmaker::Players Matchmaker::LineUp(GameMode mode, const Queue& queue) const {
    const int64_t seats = SeatsOf(mode);
    // Made-up players arrive evenly over kFillMs and on top of the real ones. With 20 seats and 2
    // real players, 1250 ms give 1250 * 20 / 5000 = 5 arrivals and a line-up of 7. At 5000 ms the
    // 20 arrivals are cut to the 18 free seats, so the room opens full.
    const int64_t arrived = (backend.Now() - queue.openedMs) * seats / kFillMs;
    Players players = queue.real;
    const int64_t wanted = std::clamp<int64_t>(arrived, 0, seats - std::ssize(players));
    for (const OneMessage::Player& madeUp : queue.madeUp) {
        if (std::ssize(players) - std::ssize(queue.real) >= wanted) break;
        // No made-up player takes the name of a real one at the table, so that every seat reads as someone else.
        const auto sameName = [&](const OneMessage::Player& real) { return real.name() == madeUp.name(); };
        // Each real player rules out one made-up name at most. Of the 24 made-up players, at least
        // 22 are then left beside 2 real ones, enough for the 18 seats.
        if (std::ranges::none_of(queue.real, sameName)) players.push_back(madeUp);
    }
    // Numbers the copies from 0 in line-up order, the real players first.
    for (int idx = 0; OneMessage::Player & player : players) player.set_idx(idx++);
    return players;
}

OneMessage Matchmaker::OpenRoom(GameMode mode, const Players& players) {
    OneMessage message;
    message.set_type(OneMessage::MATCHINGCOMPLETION);
    WriteAddress(*message.mutable_matchingcompletion(), battlePort, battles.OpenRoom(mode, players));
    message.mutable_matchingcompletion()->mutable_players()->Assign(players.begin(), players.end());
    return message;
}

std::vector<Push> Matchmaker::Reconnection(const std::string& uuid) {
    const std::optional<int> roomId = battles.RoomOf(uuid);
    // Only a player who has joined a room and is still in it is sent back there; for others there
    // is nothing to push.
    if (!roomId) return {};

    OneMessage message;
    message.set_type(OneMessage::BATTLERECONNECT);
    WriteAddress(*message.mutable_battlereconnect(), battlePort, *roomId);
    return {{uuid, message}};
}

}  // namespace servers
