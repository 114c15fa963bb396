#pragma once

#include <string>

// Counters and flags that last as long as the program runs.
class RunState {
public:
    // These pace the ads.
    static inline int CustomPlayGameCnt = 0;  // player-made stages started
    static inline int PlayGameCnt = 0;        // stages started past the ad threshold
    static inline int DoublePointCnt = 0;     // the same without special stages
    static inline int TimeOverCnt = 0;

    static inline int ScreenWidth = 0;
    static inline int ScreenHeight = 0;
    static inline std::string lastVersion;

    static inline bool VersusContinue = false;  // an interrupted battle is to be resumed
    static inline bool IsTrailer = false;       // the trailer panel is open
};
