#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

enum class E_TimeInterval { DAY, HOUR, MIN, SECOND };

// The shared ticks on which countdowns redraw, and the dates of the banner tables. It is made on first use and
// outlives the scenes.
class TimerManager : public Component {
public:
    using DateTime = std::chrono::local_seconds;

    static TimerManager& Instance();

    // The callback ends with its owner at the latest. There is no hourly tick.
    Subscription AddTimerEvent(E_TimeInterval interval, Action callback, const Object* owner, bool isNowScene = true);
    void RemoveTimerEvent(const Subscription& event) const { event.Cancel(); }
    // All but those that were added for every scene.
    void RemoveAllSceneEvents();
    void ImmediatelyUpdateData() const;

    // "05", "04:05" or "03:04:05".
    static std::string GetRmainderNextDay();

    // Anything but a valid "yyyyMMddHHmmss" is logged, and gives the first moment of the year 1.
    static DateTime YYYYMMDDHHMMSSToDateTime(std::string_view text);
    // The server time of a date in UTC+9. Throws std::out_of_range for one that lies less than nine hours after the
    // first moment of the year 1, so that a date that did not parse never counts.
    static int64_t GetMillisecondsByDateTime(DateTime dateTime);

private:
    void OnStart() override;
    Routine Tick();

    Event<> min;
    Event<> second;
    Event<> scenedAllScene;
    Event<> dailyRefresh;
    Event<> dailyRefreshAllScene;
};
