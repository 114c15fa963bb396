// While the title fades in, the start-up goes on behind it: it loads the tables, connects, checks the version and
// signs a returning player in. What comes of that for the player to see (a popup, a toast, the loading indicator, the
// sign-in buttons, the lobby) waits until the title has faded in, and then comes in the order in which it happened,
// so that the player sees what the start-up would have shown had it begun only then.
#pragma once

#include <vector>

#include "engine/core/Event.h"

class AfterFadeIn {
public:
    static void Hold(const void* by);
    // Runs what waited, oldest first, and what comes after at once.
    static void Release();
    // Lets go of what waits, untold, if `by` holds it: for the end of the title that held it.
    static void Forget(const void* by);
    static bool Held() { return holder != nullptr; }
    // Now, or once released.
    static void Run(Action tell);

private:
    static inline const void* holder = nullptr;
    static inline std::vector<Action> waiting;
};
