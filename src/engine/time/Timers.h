// Calls made later or repeatedly. Each ends with its owner (null: with the engine) or when cancelled; unlike a
// component's routine, it goes on while its owner is inactive. Seconds are those of Time::SteadyMs.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/time/Phase.h"

class Timers {
public:
    static Subscription After(const Object* owner, double seconds, Action call);
    static Subscription Every(const Object* owner, double seconds, Action call);  // first after one period
    static Subscription NextFrame(const Object* owner, Action call, Phase phase = Phase::Update);
    static Subscription EveryFrame(const Object* owner, Action call, Phase phase = Phase::Update);  // from the next on
    static Subscription AtFrameEnd(const Object* owner, Action call);

    // Calls back at once with the value, and then in every frame in which it has changed.
    template <class Read, class Changed>
    static Subscription Watch(const Object* owner, Read read, Changed changed) {
        auto last = read();
        changed(last);
        return EveryFrame(owner, [=]() mutable {
            if (auto value = read(); value != last) changed(last = std::move(value));
        });
    }
};

// Lets the first of a burst of calls through, and then none until its time has passed.
class Throttle {
public:
    explicit Throttle(double seconds) : seconds(seconds) {}
    bool Pass();

private:
    double seconds;
    std::optional<int64_t> lastMs;
};
