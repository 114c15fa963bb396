/*
 * Plays out one battle against times handed in by the caller. AdvanceTo replays the made-up
 * players' lines and the ends of rounds in order of time, while Complete and Leave enter what real
 * players do. Both may bring the end forward through EndEarlyIfDecided; EndRound then ranks the
 * seats, puts out those who don't pass and begins another round if a real player is left.
 * Messages, results and the need to save gather in news until they are taken. Boards and dice are
 * rebuilt on loading, so whatever must outlive a restart belongs in the record.
 */
#include "local_servers/battle/Room.h"

#include <algorithm>
#include <array>

#include "local_servers/battle/Boards.h"

namespace servers {
namespace {

/// How many go on after each round of the 20-player mode. After the last, nobody does.
constexpr std::array kPassCounts{15, 10, 0};

// The clients need about three seconds to uncover the board, five for a countdown and five to show a ranking.
constexpr int64_t kBeforeRaceMs = 3'000;
constexpr int64_t kBeforeFirstRoundMs = 8'500;
constexpr int64_t kBetweenRoundsMs = 11'000;
constexpr int64_t kCountdownMs = 5'000;
constexpr int64_t kRoundMs = 90'000;
constexpr int64_t kRaceMs = 240'000;

// A practised player takes less than half a second a cell, and a beginner a little over one.
constexpr int kQuickestMsPerCell = 450;
constexpr int kSlowestMsPerCell = 2300;
// A line takes between 60 and 140 percent of what its length and the player's pace suggest.
constexpr int kUnevennessPercent = 40;

bool IsRealAndIn(const Room::Seat& seat) {
    return !seat.player.ai() && !seat.isOut;
}

// Cuts the range of paces into equal bands and gives each made-up player the middle of one, so
// every battle has quick and slow ones. Two players get 450 + 1850 * 1 / 4 = 912 and 450 + 1850 *
// 3 / 4 = 1837 ms per cell. The shuffle keeps the pace from following the slot order.
void SpreadSkills(std::vector<Room::Seat>& seats, Dice& dice) {
    std::vector<Room::Seat*> madeUp;
    for (Room::Seat& seat : seats) {
        if (seat.player.ai()) madeUp.push_back(&seat);
    }
    dice.Shuffle(madeUp);
    const int count = static_cast<int>(madeUp.size());
    for (int i = 0; i < count; ++i) {
        madeUp[i]->msPerCell =
            kQuickestMsPerCell + (kSlowestMsPerCell - kQuickestMsPerCell) * (2 * i + 1) / (2 * count);
    }
}

// The boards of all rounds are chosen at the start, one for each entry of kPassCounts in the
// 20-player mode, so that table also sets the number of rounds.
Room::Record NewRecord(Realm& realm, GameMode mode, const std::vector<OneMessage::Player>& players) {
    Room::Record record{.mode = mode};
    const int rounds = mode == OneMessage::P20_MODE ? std::ssize(kPassCounts) : 1;
    for (int round = 0; round < rounds; ++round) record.mapInfo.push_back(Boards::Choose(realm, mode, round));
    for (const OneMessage::Player& player : players) record.seats.push_back({.player = player});
    SpreadSkills(record.seats, realm.dice);
    return record;
}

int LengthOf(const LineData& line) {
    return static_cast<int>(line.linePoints.size());
}

OneMessage MessageOf(OneMessage::Type kind) {
    OneMessage message;
    message.set_type(kind);
    return message;
}

}  // namespace

// Delegates to the constructor for saved rooms, because the match numbers below are taken from the
// boards that it cuts.
Room::Room(Realm& realm, GameMode mode, const std::vector<OneMessage::Player>& players)
    : Room(realm, NewRecord(realm, mode, players)) {
    if (IsSurvival()) {
        // Each round's number is the length of a line picked from its picture, so at least one
        // line fits it.
        for (const auto& round : boards) record.matchNumbers.push_back(LengthOf(dice.Pick(round.front().lineDatas)));
    }
    BeginRound(realm.now + (IsSurvival() ? kBeforeFirstRoundMs : kBeforeRaceMs));
}

// Begins no round: the times and the made-up players' plans come with the record. The dice start
// afresh, so only later plans are rolled anew.
Room::Room(Realm& realm, Record saved) : record(std::move(saved)), dice(realm.dice.Bits()) {
    for (const OneMessage::MapInfo& map : record.mapInfo) boards.push_back(Boards::Cut(realm.stages, Mode(), map));
}

// The pointer stays good for the life of the room, since no seat is added or removed after
// construction.
Room::Seat* Room::SeatOf(const std::string& uuid) {
    const auto found = std::ranges::find_if(
        record.seats, [&](const Seat& seat) { return IsRealAndIn(seat) && seat.player.guid() == uuid; });
    return found == record.seats.end() ? nullptr : &*found;
}

// Made-up players don't keep a battle going by themselves.
bool Room::IsOver() const {
    return std::ranges::none_of(record.seats, IsRealAndIn);
}

// With four players each slot has its own picture; in the other modes all share the first of the
// round.
const FrameData& Room::PictureOf(const Seat& seat) const {
    return boards[record.round][Mode() == OneMessage::C4_MODE ? seat.player.idx() : 0];
}

int Room::LinesLeft(const Seat& seat) const {
    return PictureOf(seat).AllLineCount() - static_cast<int>(seat.lines.size());
}

std::string Room::Progress(const Seat& seat) const {
    std::string bytes(PictureOf(seat).lineDatas.size(), 0);
    for (const int line : seat.lines) bytes.at(line) = 1;
    return bytes;
}

void Room::Join(Seat& seat, OneMessage::BattleJoin& reply) {
    seat.hasJoined = true;
    reply.set_type(Mode());
    reply.mutable_mapinfo()->Assign(record.mapInfo.begin(), record.mapInfo.end());
    reply.mutable_block()->Assign(record.matchNumbers.begin(), record.matchNumbers.end());
    reply.set_round(record.round);
    reply.set_starttimems(record.startMs);
    reply.set_endtimems(record.endMs);

    // A survivor gets only its own progress. In a race there is one entry for each player listed,
    // in the same order, so those who left stay in both lists.
    if (IsSurvival()) reply.add_maps(Progress(seat));
    for (const Seat& other : record.seats) {
        if (IsSurvival() && other.isOut) continue;
        *reply.add_player() = other.player;
        // The stack is the sum of completed lines over the players listed.
        reply.set_stack(reply.stack() + static_cast<int>(other.lines.size()));
        if (!IsSurvival()) reply.add_maps(Progress(other));
    }
}

// The others of a race hear who left, so that their cards say so.
void Room::Leave(Seat& seat, int64_t atMs) {
    if (!seat.isOut && !IsSurvival()) {
        OneMessage message = MessageOf(OneMessage::BATTLEOUT);
        message.mutable_battleout()->set_guid(seat.player.guid());
        TellAll(message, &seat);
    }
    // The seat must be out before the next call, which counts who is still drawing.
    seat.isOut = news.mustSave = true;
    EndEarlyIfDecided(atMs);
}

// The end of the round isn't checked here: a line counts until AdvanceTo has closed the round, so
// the room should be brought up to date first.
void Room::Complete(Seat& seat, int line, int64_t atMs) {
    const FrameData& picture = PictureOf(seat);
    // A race has no countdown: whoever sees the board may draw.
    if (IsSurvival() && atMs < record.startMs) return;
    // Keeping out repeats matters beyond the score: LinesLeft takes the size of this list as the
    // number of lines done.
    if (line < 0 || line >= picture.AllLineCount() || std::ranges::count(seat.lines, line) > 0) return;

    seat.lines.push_back(line);
    seat.lastLineMs = atMs;
    seat.player.set_score(seat.player.score() + LengthOf(picture.lineDatas[line]));
    // A made-up player's line needs no save of its own. An older record still holds the plan for
    // it, and AdvanceTo plays it again.
    news.mustSave |= !seat.player.ai();

    OneMessage message = MessageOf(OneMessage::PLAYDATA);
    message.mutable_playdata()->set_idx(seat.player.idx());
    message.mutable_playdata()->set_clearnum(line);
    // A 20-player client scores only the lines that it is told of; the others count their own.
    TellAll(message, IsSurvival() ? nullptr : &seat);
    EndEarlyIfDecided(atMs);
}

// Handles one event per pass and looks at the end time anew, as a completed line may have moved
// it. A line due exactly at the end doesn't count.
void Room::AdvanceTo(int64_t nowMs) {
    while (!IsOver()) {
        Seat* seat = NextToComplete();
        if (seat && seat->nextLineMs < std::min(nowMs, record.endMs)) {
            Complete(*seat, seat->nextLine, seat->nextLineMs);
            // Planned from when the line was due, not from now, so that rare calls don't slow the
            // made-up players down.
            PlanNextLine(*seat, seat->nextLineMs);
        } else if (record.endMs <= nowMs) {
            EndRound();
        } else {
            return;
        }
    }
}

// The round number must be set before this, and each seat's lines cleared before its plan is made,
// because planning looks up the picture and the open lines.
void Room::BeginRound(int64_t startMs) {
    record.startMs = startMs;
    record.endMs = startMs + (IsSurvival() ? kRoundMs : kRaceMs);
    for (Seat& seat : record.seats) {
        seat.lines.clear();
        seat.player.set_score(0);
        seat.lastLineMs = 0;
        if (seat.player.ai()) PlanNextLine(seat, startMs);
    }
    news.mustSave = true;
}

void Room::PlanNextLine(Seat& seat, int64_t fromMs) {
    const std::string progress = Progress(seat);
    std::vector<int> open;
    for (int line = 0; line < std::ssize(progress); ++line) {
        if (!progress[line]) open.push_back(line);
    }
    // The old plan stays behind, but NextToComplete passes over a seat with no lines left.
    if (open.empty()) return;

    seat.nextLine = dice.Pick(open);
    const int percent = dice.Between(100 - kUnevennessPercent, 100 + kUnevennessPercent);
    // Five cells at 1000 ms each and 120 percent take 6000 ms.
    seat.nextLineMs = fromMs + LengthOf(PictureOf(seat).lineDatas[seat.nextLine]) * seat.msPerCell * percent / 100;
}

Room::Seat* Room::NextToComplete() {
    Seat* next = nullptr;
    for (Seat& seat : record.seats) {
        if (!seat.player.ai() || seat.isOut || LinesLeft(seat) == 0) continue;
        if (!next || seat.nextLineMs < next->nextLineMs) next = &seat;
    }
    return next;
}

// A round goes on while a real player and at least one other seat are still drawing. Otherwise a
// race ends at once and a survival round after a countdown.
void Room::EndEarlyIfDecided(int64_t atMs) {
    const auto isDrawing = [this](const Seat& seat) { return !seat.isOut && LinesLeft(seat) > 0; };
    const bool realOneIsDrawing =
        std::ranges::any_of(record.seats, [&](const Seat& seat) { return !seat.player.ai() && isDrawing(seat); });
    if (realOneIsDrawing && std::ranges::count_if(record.seats, isDrawing) > 1) return;

    const int64_t endMs = atMs + (IsSurvival() ? kCountdownMs : 0);
    // The end only ever moves forward in time towards now. With a countdown running to 50,000, a
    // call at 46,000 would give 51,000 and is dropped, so no second countdown is sent.
    if (endMs >= record.endMs) return;
    record.endMs = endMs;
    news.mustSave = true;
    if (!IsSurvival()) return;

    OneMessage message = MessageOf(OneMessage::ROUNDCOUNTDOWN);
    message.mutable_roundcountdown()->set_endtimems(endMs);
    TellAll(message);
}

// Survival goes by the highest score, a race by the fewest lines left. Among equals the earlier
// last line wins, and after that the seat order.
std::vector<Room::Seat*> Room::Ranking() {
    std::vector<Seat*> ranking;
    for (Seat& seat : record.seats) {
        if (!seat.isOut) ranking.push_back(&seat);
    }
    std::ranges::stable_sort(ranking, {}, [this](const Seat* seat) {
        return std::pair(IsSurvival() ? -seat->player.score() : LinesLeft(*seat), seat->lastLineMs);
    });
    return ranking;
}

void Room::EndRound() {
    const std::vector<Seat*> ranking = Ranking();
    std::vector<std::string> uuids;
    for (const Seat* seat : ranking) uuids.push_back(seat->player.guid());

    if (IsSurvival()) {
        OneMessage end = MessageOf(OneMessage::BATTLEEND);
        end.mutable_battleend()->set_round(record.round);
        end.mutable_battleend()->mutable_guidlist()->Assign(uuids.begin(), uuids.end());
        // Sent before anyone is put out, so that those who fail this round hear the ranking too.
        TellAll(end);
    }

    // With 20 ranked in the first round, places 15 to 19 go out, as ranks 16 to 20. A race starts
    // at 0 and puts out everybody, as does the last survival round, so the round number never runs
    // past the table.
    for (int place = IsSurvival() ? kPassCounts.at(record.round) : 0; place < std::ssize(ranking); ++place) {
        if (!ranking[place]->player.ai())
            news.placings.push_back({uuids[place], Mode(), record.round, place + 1, uuids});
        ranking[place]->isOut = true;
    }
    if (IsOver()) return;

    ++record.round;
    // Counted from the planned end of the round, however late this call comes.
    BeginRound(record.endMs + kBetweenRoundsMs);
    OneMessage begin = MessageOf(OneMessage::BEGINROUND);
    begin.mutable_beginround()->set_starttimems(record.startMs);
    begin.mutable_beginround()->set_endtimems(record.endMs);
    TellAll(begin);
}

void Room::TellAll(const OneMessage& message, const Seat* except) {
    for (const Seat& seat : record.seats) {
        if (IsRealAndIn(seat) && &seat != except) news.messages.push_back({seat.player.guid(), message});
    }
}

}  // namespace servers
