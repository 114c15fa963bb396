// The lobby's popup of today's missions and the achievements, on a tab each.
#pragma once

#include "engine/widgets/Toggle.h"
#include "meta/missions/Achievement_InfiniteScroll.h"
#include "meta/missions/MissionPopup.h"

class Pop_Achievement : public MissionPopup {
public:
    void Refresh() override;

private:
    void OnLoad() override;
    void OnOpen() override;

    Child<Achievement_InfiniteScroll> infiniteAchieve{this, "content"};
    Child<Toggle> btnDaily{this, "btnDaily"};
    Child<Node> txtDailyInfo{this, "txtDailyInfo"};
};
