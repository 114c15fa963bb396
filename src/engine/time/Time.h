// Every clock of the game. The driver and the tests replace them with one virtual clock that moves with the frames.
#pragma once

#include <cstdint>

class Time {
public:
    // Frame time, in seconds. A stall counts as a third of a second at most.
    static float Delta();
    static float SmoothDelta();
    static double Now();  // the sum of all deltas
    static int64_t Frame();

    // Motion that goes on by itself, as a loop does, steps this many times a second: a screen on which nothing else
    // moves then changes, and is drawn, that often alone. In a frame with such a step, the time since the last one;
    // else 0.
    static constexpr double kAmbientRate = 20;
    static float AmbientDelta();

    // These two do not stall, and are safe on any thread.
    static int64_t UnixMs();    // the device's calendar clock
    static int64_t SteadyMs();  // never goes back; its origin means nothing

    // For the main loop, the driver and the tests.
    static void BeginFrame(double seconds);
    static void UseVirtualClock(int64_t unixMs);
    static void UseRealClock();
    static bool IsVirtual();
    static void Skip(int64_t ms);  // moves UnixMs and SteadyMs on, as if the device had slept
};
