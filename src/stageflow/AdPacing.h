// When the stages bring ads: the counters of UserInfo, and the cycles and daily limits that are read against them.
#pragma once

class AdPacing {
public:
    // The first stages of a world don't.
    static bool CountsForAds();

    // At the start of a built-in stage. It keeps the interstitial ad away from a stage with the double reward.
    static void CountStage();
    // Counts a time-over, and answers whether it brings the offer of more time.
    static bool CountTimeOver();
    static bool IsDoubleRewardDue();
};
