// A game that can't reach its servers reads the file that named them again before it gives up: servers that were
// restarted and had to take other ports are found where they are now (see Deployment::FollowMovedServers).
#pragma once

#include <string>

class MovedServers {
public:
    // True when they have moved: the account on them goes with them, and the game goes back to the title to reach
    // them there.
    static bool Follow();
    // Follows them, or else tells the player `text` and ends the app at any answer.
    static void FollowOrQuit(const std::string& text);
};
