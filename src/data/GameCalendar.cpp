/*
 * Derives days, months and seasons from server time by plain arithmetic, with no state or local
 * time zone.
 */
#include "data/GameCalendar.h"

#include <algorithm>
#include <chrono>

#include "data/Define.h"

namespace {

// Added before dividing, this moves 20:00 UTC to midnight, so 20:00 on 1 January 1970 already
// belongs to day 1.
constexpr int64_t kDayLeadMs = 4 * Define::hourToMs;

std::chrono::year_month MonthOf(int64_t serverMs) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{GameCalendar::DayOf(serverMs)}}};
    return date.year() / date.month();
}

}  // namespace

int GameCalendar::DayOf(int64_t serverMs) {
    return static_cast<int>((serverMs + kDayLeadMs) / Define::dayToMs);
}

int64_t GameCalendar::StartOfDay(int day) {
    return day * Define::dayToMs - kDayLeadMs;
}

int64_t GameCalendar::MsToNextDay(int64_t serverMs) {
    return Define::dayToMs - (serverMs + kDayLeadMs) % Define::dayToMs;
}

int GameCalendar::SeasonMonth(int64_t serverMs) {
    const auto month = MonthOf(serverMs);
    return static_cast<int>(month.year()) * 100 + static_cast<int>(static_cast<unsigned>(month.month()));
}

int64_t GameCalendar::MsToNextSeason(int64_t serverMs) {
    // Counts game days, not UTC dates, so StartOfDay puts the change at 20:00 UTC on the eve of
    // the first.
    const std::chrono::sys_days firstDay{(MonthOf(serverMs) + std::chrono::months{1}) / 1};
    return StartOfDay(static_cast<int>(firstDay.time_since_epoch().count())) - serverMs;
}

int GameCalendar::PassPatternIndex(int64_t serverMs, int baseDate, int patternCount) {
    if (patternCount <= 0) return 0;
    // A month before baseDate gives a remainder of zero or less, which max turns into 0.
    return std::max((SeasonMonth(serverMs) - baseDate) % patternCount, 0);
}
