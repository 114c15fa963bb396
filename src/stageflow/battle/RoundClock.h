// Reads a 20-player round's times against the server's clock, and says when a countdown second or a bell is due.
#pragma once

#include <cstdint>
#include <optional>

class RoundClock {
public:
    static constexpr int64_t kBellMs = 10'000;

    static bool IsCountingDown(int64_t remainingMs) { return remainingMs > 0 && remainingMs < kCountdownMs; }
    static int64_t SecondsToBell(int64_t pastMs) { return (kBellMs - pastMs % kBellMs) / kSecondMs; }

    // For a round of which that much has passed; its bells so far count as rung.
    void Reset(int64_t pastMs = 0);
    // The second to show, once, in the last five before a start or an end.
    std::optional<int> NextSecond(int64_t remainingMs);
    // Rings at most one bell a call.
    bool Rings(int64_t pastMs);

    int bellIdx = 0;

private:
    static constexpr int64_t kSecondMs = 1'000;
    static constexpr int64_t kCountdownMs = 5'000;

    int timeCount = -1;
};
