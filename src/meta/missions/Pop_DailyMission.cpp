/*
 * Rebuilds the whole list from pooled rows at each Refresh.
 */
#include "meta/missions/Pop_DailyMission.h"

REGISTER_COMPONENT(Pop_DailyMission);

void Pop_DailyMission::Refresh() {
    nodePool.SetDestroyAll(true);
    scrollview->ScrollToStart();
    for (const MissionEntry& entry : MissionEntry::Daily()) {
        AchievementNode* row = nodePool.GetObject(scrollview->Content(), true);
        row->SetActive(true);
        // A reused row may stand anywhere among its siblings; moving each to the end in turn gives
        // the order of the entries.
        row->node->SetAsLastSibling();
        row->SetAchievementNode(entry);
    }
}
