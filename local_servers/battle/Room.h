// One battle, from its first round to its results. It knows no sockets: it is told what the real players do and what
// time it is, plays for the made-up ones, and collects the messages and the results that are due.
#pragma once

#include <string>
#include <vector>

#include "data/FrameData.h"
#include "foundation/Record.h"
#include "local_servers/realm/Realm.h"

namespace servers {

class Room {
public:
    struct Seat {
        OneMessage::Player player;
        bool hasJoined = false;
        bool isOut = false;      ///< has left, or has had its result
        std::vector<int> lines;  ///< completed in this round
        int64_t lastLineMs = 0;

        /// A made-up player's pace, the line that it is working on, and when that will be done.
        int msPerCell = 0;
        int nextLine = 0;
        int64_t nextLineMs = 0;
        RECORD("Seat", player, hasJoined, isOut, lines, lastLineMs, msPerCell, nextLine, nextLineMs)
    };

    /// All that a restarted server needs to go on.
    struct Record {
        int mode = 0;
        std::vector<OneMessage::MapInfo> mapInfo;
        std::vector<int> matchNumbers;
        std::vector<Seat> seats;
        int round = 0;
        int64_t startMs = 0;
        int64_t endMs = 0;
        RECORD("Room", mode, mapInfo, matchNumbers, seats, round, startMs, endMs)
    };

    /// The battle is over for one real player.
    struct Placing {
        std::string uuid;
        GameMode mode;
        int round;
        int rank;
        std::vector<std::string> ranking;
    };

    struct News {
        std::vector<Push> messages;
        std::vector<Placing> placings;  ///< to be told after the messages
        bool mustSave = false;
    };

    /// The players are in slot order.
    Room(Realm& realm, GameMode mode, const std::vector<OneMessage::Player>& players);
    Room(Realm& realm, Record saved);

    /// Null unless that real player is still in the battle.
    Seat* SeatOf(const std::string& uuid);
    bool IsOver() const;

    /// Fills the reply to a join, be it the first or one after an interruption.
    void Join(Seat& seat, OneMessage::BattleJoin& reply);
    void Leave(Seat& seat, int64_t atMs);
    /// Ignores a line that is none of the seat's open ones, and any outside a round.
    void Complete(Seat& seat, int line, int64_t atMs);
    void AdvanceTo(int64_t nowMs);

    News TakeNews() { return std::exchange(news, {}); }
    const Record& Saved() const { return record; }

private:
    GameMode Mode() const { return static_cast<GameMode>(record.mode); }
    bool IsSurvival() const { return Mode() == OneMessage::P20_MODE; }
    const FrameData& PictureOf(const Seat& seat) const;
    int LinesLeft(const Seat& seat) const;
    std::string Progress(const Seat& seat) const;

    void BeginRound(int64_t startMs);
    void PlanNextLine(Seat& seat, int64_t fromMs);
    Seat* NextToComplete();
    void EndEarlyIfDecided(int64_t atMs);
    void EndRound();
    std::vector<Seat*> Ranking();
    void TellAll(const OneMessage& message, const Seat* except = nullptr);

    Record record;
    std::vector<std::vector<FrameData>> boards;  // by round
    Dice dice;
    News news;
};

}  // namespace servers
