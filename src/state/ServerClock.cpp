/*
 * Measures the offset between the device clock and the server's, and reads server time through it.
 * Pings go out one at a time, each from the reply to the one before; the third good reply or the
 * first refused one ends the measurement and answers its callers. A caller that comes meanwhile
 * joins the measurement under way.
 */
#include "state/ServerClock.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/GameCalendar.h"
#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "state/PlayerRequests.h"

namespace {

constexpr int64_t kYearOneToUnixEpochMs = 62'135'596'800'000;
constexpr size_t kPingCount = 3;

struct Sample {
    int64_t halfRoundTrip;
    int64_t serverMs;
};

struct Measurement {
    std::vector<Sample> listRTTS;
    std::vector<std::function<void(bool)>> callers;
};

// Replies hold it weakly, so that those of an abandoned measurement come to nothing.
std::shared_ptr<Measurement> measurement;

int64_t LocalMs() {
    return Time::UnixMs() + kYearOneToUnixEpochMs;
}

void EndMeasurement(bool succeeded) {
    // Emptied before the callers run, so that one of them that calls TimeSync again starts a new
    // measurement instead of joining the ended one.
    const auto ended = std::exchange(measurement, nullptr);
    if (succeeded) {
        const Sample best = std::ranges::min(ended->listRTTS, {}, &Sample::halfRoundTrip);
        ServerClock::gapMS = LocalMs() - best.halfRoundTrip - best.serverMs;
    }
    for (const auto& caller : ended->callers) Call(caller, succeeded);
}

void SendPing() {
    PlayerRequests::Current().Ping([own = std::weak_ptr(measurement), sentMs = LocalMs()](const OneMessage& reply) {
        // This also holds once a newer measurement has taken the place of the old one, so a late
        // reply can't add its sample there.
        if (own.expired()) return;
        if (reply.result() != OneMessage::RESULT_SUCCESS) return EndMeasurement(false);

        measurement->listRTTS.push_back({(LocalMs() - sentMs) / 2, reply.ping().timems()});
        if (measurement->listRTTS.size() < kPingCount) return SendPing();
        EndMeasurement(true);
    });
}

}  // namespace

int64_t ServerClock::nowServerMs() {
    return LocalMs() - gapMS;
}

int ServerClock::nowDay() {
    return GameCalendar::DayOf(nowServerMs());
}

int64_t ServerClock::nextDayRmainMs() {
    return GameCalendar::MsToNextDay(nowServerMs());
}

int64_t ServerClock::GetEndTime(int endDay) {
    return GameCalendar::StartOfDay(endDay);
}

void ServerClock::TimeSync(std::function<void(bool)> receveCall) {
    if (!PlayerRequests::Current().IsConnect()) return;

    const bool underWay = measurement != nullptr;
    if (!underWay) measurement = std::make_shared<Measurement>();
    measurement->callers.push_back(std::move(receveCall));
    if (!underWay) SendPing();
}

void ServerClock::AbandonTimeSync() {
    // The callers waiting in it are dropped without an answer, and gapMS stays as it was.
    measurement.reset();
}
