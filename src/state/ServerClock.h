#pragma once

#include <cstdint>
#include <functional>

// The server's time, on which every timed rule runs: the device clock less an offset measured with three pings.
class ServerClock {
public:
    // The device clock, counted from the year 1, less server time. The two origins keep it from ever being 0, which
    // therefore means "not measured yet".
    static inline int64_t gapMS = 0;

    // Milliseconds since 1970 UTC.
    static int64_t nowServerMs();
    static bool IsTimeSync() { return gapMS != 0; }
    static int nowDay();
    static int64_t nextDayRmainMs();
    // The first millisecond of a game day.
    static int64_t GetEndTime(int endDay);

    // Measures the offset, or joins the measurement under way. A refused ping answers false and keeps the old
    // offset. Without a connection there is no answer.
    static void TimeSync(std::function<void(bool)> receveCall = {});

private:
    friend class UserInfo;

    static void AbandonTimeSync();
};
