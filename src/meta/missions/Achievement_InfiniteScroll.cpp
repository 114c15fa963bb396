/*
 * Lists either the daily missions or the achievements, grouped by state.
 */
#include "meta/missions/Achievement_InfiniteScroll.h"

#include <algorithm>

#include "meta/missions/AchievementNode.h"

REGISTER_COMPONENT(Achievement_InfiniteScroll);

void Achievement_InfiniteScroll::Setting(bool isDaily) {
    missionList = isDaily ? MissionEntry::Daily() : MissionEntry::Achievements();
    // Follows the order of the State values; entries of equal state keep the order they came in.
    std::ranges::stable_sort(missionList, {}, &MissionEntry::GetState);
    Rewind();
    ShowRows(static_cast<int>(missionList.size()));
}

void Achievement_InfiniteScroll::FillRow(int index, Node& row) {
    row.Get<AchievementNode>()->SetAchievementNode(missionList[index]);
}
