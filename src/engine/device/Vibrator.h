// A desktop does not vibrate; the requests are only counted.
#pragma once

#include <cstdint>
#include <vector>

class Vibrator {
public:
    int requests = 0;
    std::vector<int64_t> lastPattern;  // in milliseconds

    void Vibrate(int64_t milliseconds) { Vibrate({milliseconds}, -1); }

    void Vibrate(const std::vector<int64_t>& pattern, int /*repeatIndex*/) {
        ++requests;
        lastPattern = pattern;
    }

    void Cancel() { lastPattern.clear(); }
};
