// What peers that have not signed in send wrong. Anyone on this computer may send anything, so each such input is
// counted, and the operator reads one line a minute at most of what came.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace servers {

inline constexpr std::chrono::minutes kComplaintsInterval(1);

class Complaints {
public:
    /// A frame from a peer that has not signed in that could not be read: not deciphered, not a message, or of none.
    void Count() { ++unread; }

    /// Writes the line of what was counted since the last, where there is any and the last is a minute old.
    void Tell(std::chrono::milliseconds now);

    /// Counted and not told yet.
    std::size_t Untold() const { return unread; }

private:
    std::size_t unread = 0;
    std::optional<std::chrono::milliseconds> lastTold;
};

}  // namespace servers
