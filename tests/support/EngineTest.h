// A fixture with an engine on the virtual clock, an empty scene and a finger.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "tests/support/LoggedErrors.h"

class EngineTest : public testing::Test {
protected:
    static constexpr int64_t kStartMs = 1773489600000;  // 2026-03-14T12:00:00Z
    static constexpr int kFramesPerSecond = 60;

    EngineTest() {
        Time::UseVirtualClock(kStartMs);
        // A fixed seed gives each test the same sequence of random numbers, whichever tests ran
        // before it.
        Random::Seed(1);
    }
    // The clock is global, so it is handed back for tests that use no engine.
    ~EngineTest() override { Time::UseRealClock(); }

    void Step(int frames = 1) {
        while (frames-- > 0) engine.Step(1.0 / kFramesPerSecond);
    }
    // Rounded, so that a float product just under a whole number does not lose a frame: 2.5
    // seconds are 150 frames.
    void RunFor(float seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }

    // Each takes one frame.
    void Finger(TouchPhase phase, Vec2 point) {
        // The frame after each event lets the engine see the phases one at a time.
        Input::Post(Input::FingerEvent{0, phase, point});
        Step();
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    void Tap(const Node* node) { Tap(node->WorldRect().Center()); }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Finger(TouchPhase::Began, from);
        // Starts at 1, as the finger is already at `from`, and ends exactly on `to`. The default
        // of 10 moves makes 12 frames in all.
        for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
        Finger(TouchPhase::Ended, to);
    }
    void Press(Key key) {
        Input::Post(Input::KeyEvent{key, true});
        Step();
        Input::Post(Input::KeyEvent{key, false});
        Step();
    }

    Engine engine;
};
