/*
 * Advances the frame clock once a frame and answers for the calendar and steady clocks. BeginFrame
 * clears the moving flag and reads of the delta set it again, so it must run before the frame's
 * other code. Clocks that other threads may ask keep their state in atomics.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

constexpr double kLongestDelta = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

float delta = 0;
float smoothDelta = 1.f / 60;
double now = 0;
int64_t frame = 0;
float ambientDelta = 0;
double lastAmbientStep = 0;
bool moving = false;

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualEpochMs = 0;
std::atomic<int64_t> elapsedMicros = 0;  // of the virtual clock, or what was skipped of the real one

template <class Clock>
int64_t RealMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

float Time::Delta() {
    moving = true;
    return delta;
}
float Time::SmoothDelta() {
    moving = true;
    return smoothDelta;
}
float Time::Passed() {
    return delta;
}
void Time::WantFrames() {
    moving = true;
}
bool Time::Moving() {
    return moving;
}
double Time::Now() {
    return now;
}
int64_t Time::Frame() {
    return frame;
}
float Time::AmbientDelta() {
    return ambientDelta;
}
double Time::UntilAmbientStep() {
    // At 0.12 s, 2.4 periods have passed, so the next step is the third, at 0.15 s. Right on a
    // step this gives a whole period, not 0.
    return (std::floor(now * kAmbientRate) + 1) / kAmbientRate - now;
}
bool Time::IsVirtual() {
    return isVirtual;
}

int64_t Time::UnixMs() {
    return (isVirtual ? virtualEpochMs.load() : RealMs<std::chrono::system_clock>()) + elapsedMicros / 1000;
}

int64_t Time::SteadyMs() {
    return (isVirtual ? 0 : RealMs<std::chrono::steady_clock>()) + elapsedMicros / 1000;
}

void Time::BeginFrame(double seconds) {
    // Only frame time is capped: after a stall of 2 s, `now` moves by a third of a second, but a
    // virtual clock by the full 2 s.
    delta = static_cast<float>(std::min(seconds, kLongestDelta));
    smoothDelta += (delta - smoothDelta) * kSmoothing;
    const double before = now;
    now += delta;
    ++frame;
    moving = false;
    const bool ambientStep = std::floor(now * kAmbientRate) != std::floor(before * kAmbientRate);
    ambientDelta = ambientStep ? static_cast<float>(now - std::exchange(lastAmbientStep, now)) : 0;
    if (isVirtual) elapsedMicros += std::llround(seconds * 1e6);
}

void Time::UseVirtualClock(int64_t unixMs) {
    virtualEpochMs = unixMs;
    elapsedMicros = 0;
    // Set last, so that a thread that sees the switch also finds the new epoch.
    isVirtual = true;
}

void Time::UseRealClock() {
    elapsedMicros = 0;
    isVirtual = false;
}

void Time::Skip(int64_t ms) {
    elapsedMicros += ms * 1000;
}
