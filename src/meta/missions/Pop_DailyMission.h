// Today's missions alone, in the order of their pattern.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "foundation/ComponentPool.h"
#include "meta/missions/AchievementNode.h"
#include "meta/missions/MissionPopup.h"

// Refresh draws its rows from `nodePool`, which OnLoad builds around `prefabNode`, so OnLoad has
// to run before the first Refresh.
class Pop_DailyMission : public MissionPopup {
public:
    void Refresh() override;

private:
    void OnLoad() override { nodePool = ComponentPool(prefabNode.Get()); }

    Child<AchievementNode> prefabNode{this, "prefabNode"};
    Child<ScrollView> scrollview{this, "scrollview"};
    ComponentPool<AchievementNode> nodePool;
};
