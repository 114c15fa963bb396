/*
 * Raises shared events from one endless routine, a second apart, and turns table dates into server
 * time. AddTimerEvent picks the event by interval and, for seconds and days, by whether the
 * callback belongs to the present scene. Tick finds a new day by comparing the server clock's day
 * with that of the tick before. The date functions need no instance: text becomes a local date
 * first, and is then shifted to UTC.
 */
#include "state/TimerManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "state/ServerClock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kTicksPerMinute = 60;
constexpr chrono::hours kTableTimeZone{9};
const TimerManager::DateTime kZeroDateTime = chrono::local_days(chrono::year(1) / 1 / 1);

std::optional<TimerManager::DateTime> ParseDateTime(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Exactly 14 digits get past this line, which is why the numbers below can be taken without a
    // check of their own.
    if (text.size() != std::string_view("yyyyMMddHHmmss").size() || !std::ranges::all_of(text, isDigit)) return {};

    const auto take = [&](size_t digits) {
        const int number = *ParseNumber<int>(text.substr(0, digits));
        text.remove_prefix(digits);
        return number;
    };
    // Each take cuts its digits off the front, so the order here must be that of the text.
    const int year = take(4), month = take(2), day = take(2), hour = take(2), minute = take(2), second = take(2);
    const auto date = chrono::year(year) / month / day;
    // The calendar knows the length of each month: "20230229120000" is refused, while
    // "20240229120000" passes.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return {};
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

TimerManager& TimerManager::Instance() {
    static Ref<TimerManager> instance;
    if (!instance) {
        Node* holder = Scenes::Root().AddChild("TimerManager");
        Scenes::KeepAcrossScenes(holder);
        instance = holder->Add<TimerManager>();
    }
    return *instance;
}

Subscription TimerManager::AddTimerEvent(E_TimeInterval interval, Action callback, const Object* owner,
                                         bool isNowScene) {
    switch (interval) {
        case E_TimeInterval::DAY:
            return (isNowScene ? dailyRefresh : dailyRefreshAllScene).Add(owner, std::move(callback));
        case E_TimeInterval::MIN: return min.Add(owner, std::move(callback));
        case E_TimeInterval::SECOND: return (isNowScene ? second : scenedAllScene).Add(owner, std::move(callback));
        case E_TimeInterval::HOUR: break;
    }
    return {};
}

void TimerManager::RemoveAllSceneEvents() {
    min.Clear();
    second.Clear();
    dailyRefresh.Clear();
}

void TimerManager::ImmediatelyUpdateData() const {
    min.Raise();
    second.Raise();
}

std::string TimerManager::GetRmainderNextDay() {
    // Fractions of a second are cut off: 245,900 ms is 4 minutes and 5 seconds, shown as "04:05",
    // and the last 999 ms show "00".
    const chrono::hh_mm_ss left{chrono::milliseconds(ServerClock::nextDayRmainMs())};
    const auto hours = left.hours().count();
    const auto minutes = left.minutes().count();
    const auto seconds = left.seconds().count();
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}", seconds);
}

TimerManager::DateTime TimerManager::YYYYMMDDHHMMSSToDateTime(std::string_view text) {
    if (const auto dateTime = ParseDateTime(text)) return *dateTime;
    Log::Error("잘못된 포맷의 데이터 입력: {}", text);
    return kZeroDateTime;
}

int64_t TimerManager::GetMillisecondsByDateTime(DateTime dateTime) {
    if (dateTime < kZeroDateTime + kTableTimeZone) throw std::out_of_range("The date lies before the calendar's start");
    // The nine hours come off here: 09:00 on 1 January 1970 in the table gives 0.
    return chrono::milliseconds(dateTime.time_since_epoch() - kTableTimeZone).count();
}

void TimerManager::OnStart() {
    Start(Tick());
}

Routine TimerManager::Tick() {
    int today = ServerClock::nowDay();
    // Counting from 1 keeps the minute event out of the first pass; it comes with the 60th, about
    // 59 seconds after the start.
    for (int tick = 1;; ++tick) {
        if (tick % kTicksPerMinute == 0) min.Raise();
        second.Raise();
        scenedAllScene.Raise();

        // The day is replaced on each tick, but only a rise counts. From 100 to 99, as a changed
        // offset may cause, nothing is raised, and the step back to 100 then raises the events. A
        // jump from 100 to 103 raises them once.
        if (const int yesterday = std::exchange(today, ServerClock::nowDay()); today > yesterday) {
            dailyRefresh.Raise();
            dailyRefreshAllScene.Raise();
        }
        co_await Seconds(1);
    }
}
