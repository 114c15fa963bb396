// What every request to start a stage needs, from the map or for another try.
#pragma once

#include <vector>

class StageEntry {
public:
    static constexpr float kReplySeconds = 5;

    // Notes for each of the four in-game items whether its unlimited period is running, and lists those for which it
    // is.
    static std::vector<int> MarkUnlimitedItems();
};
