#pragma once
// What the title of a player-made stage may look like.

#include <string_view>

class StageTitle {
public:
    // The text key of the first rule that the title breaks; null when it is fine.
    static const char* FaultOf(std::string_view title);
};
