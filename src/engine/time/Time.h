// Every clock of the game. The driver and the tests replace them with one virtual clock that moves with the frames.
#pragma once

#include <cstdint>

class Time {
public:
    // Frame time, in seconds. A stall counts as a third of a second at most. Reading it says that something moves
    // with the frames, and keeps them coming at the display's rate.
    static float Delta();
    static float SmoothDelta();
    // The same time, for what only counts it, as a timer does: reading it keeps no frames coming.
    static float Passed();
    // For what waits for something that comes in between frames, as a reply or a worker's result does: the next frame
    // comes at the display's rate, as it does after Delta is read.
    static void WantFrames();
    // Whether anything has read Delta or SmoothDelta, or wanted frames, in this frame. When nothing has and no input
    // has come, nothing changes before the ambient clock's next step (below), and the main loop shows no frame until
    // then.
    static bool Moving();
    static double Now();  // the sum of all deltas
    static int64_t Frame();

    // Motion that goes on by itself, as a loop does, steps this many times a second: a screen on which nothing else
    // moves then changes, and is drawn, that often alone. In a frame with such a step, the time since the last one;
    // else 0.
    static constexpr double kAmbientRate = 20;
    static float AmbientDelta();
    static double UntilAmbientStep();  // the frame time from now to the next such step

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
