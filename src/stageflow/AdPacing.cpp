/*
 * Advances the ad counters in UserInfo and tells from them, with the cycles and limits of Define,
 * when an ad or a double reward is due.
 */
#include "stageflow/AdPacing.h"

#include "data/Define.h"
#include "state/UserInfo.h"

namespace {

bool FallsOn(int count, int cycle) {
    // The test for 0 switches a cycle off and prevents a division by zero. A count of 0 falls on
    // every other cycle.
    return cycle != 0 && count % cycle == 0;
}

}  // namespace

bool AdPacing::CountsForAds() {
    const int firstOfWorld = UserInfo::StageModeReturn(0, Define::itemStageStartIdx, Define::lineStageStartIdx);
    return UserInfo::stageTotalIdx() >= firstOfWorld + Define::adCountStartId;
}

void AdPacing::CountStage() {
    if (!CountsForAds()) return;
    ++UserInfo::PlayGameCnt;
    if (UserInfo::isSpecialMap()) return;
    ++UserInfo::DoublePointCnt;
    if (FallsOn(UserInfo::DoublePointCnt, Define::DoublePointCycle()) &&
        FallsOn(UserInfo::PlayGameCnt, Define::popADCycle)) {
        // With a popADCycle of 3, a count of 6 goes back to 5, and the next counted stage reaches
        // 6 again.
        --UserInfo::PlayGameCnt;
    }
}

bool AdPacing::CountTimeOver() {
    if (UserInfo::stageTotalIdx() >= Define::adCountStartId) ++UserInfo::TimeOverCnt;
    return UserInfo::localAdViewCount.timeOverAd < Define::TimeoverAdMaxCount() &&
           FallsOn(UserInfo::TimeOverCnt, Define::TimeoverAdCycle());
}

bool AdPacing::IsDoubleRewardDue() {
    return UserInfo::DoublePointCnt != 0 && FallsOn(UserInfo::DoublePointCnt, Define::DoublePointCycle()) &&
           UserInfo::localAdViewCount.doubleRewardAd < Define::DoublePointMaxCount();
}
