#pragma once

#include <cstdint>
#include <vector>

// The device's vibrator, behind the player's switch for it.
class VibrationHandle {
public:
    static inline bool vibration = true;

    static void Vibrate(int64_t milliseconds = kUsualMs);
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void Cancel();

    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }

private:
    static constexpr int64_t kUsualMs = 500;
};
