#pragma once

#include <cstdint>

// Game days and seasons as functions of server time (milliseconds since 1970 UTC). A day begins at 20:00 UTC, and a
// season with the first game day of a month, wherever the device is. Client and servers share this arithmetic.
class GameCalendar {
public:
    static int DayOf(int64_t serverMs);
    // The first millisecond of a game day.
    static int64_t StartOfDay(int day);
    // From 1 to a whole day.
    static int64_t MsToNextDay(int64_t serverMs);

    // The month of the running season, as year * 100 + month.
    static int SeasonMonth(int64_t serverMs);
    static int64_t MsToNextSeason(int64_t serverMs);
    // Which of the pass table's patterns is in force; the first one before `baseDate` (year * 100 + month).
    static int PassPatternIndex(int64_t serverMs, int baseDate, int patternCount);
};
