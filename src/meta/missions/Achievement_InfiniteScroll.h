// The list of Pop_Achievement: what can be claimed comes first, and what is done comes last.
#pragma once

#include "meta/missions/MissionEntry.h"
#include "ui/lists/InfiniteRows.h"

class Achievement_InfiniteScroll : public InfiniteRows {
public:
    // Starts from the top.
    void Setting(bool isDaily);

private:
    void FillRow(int index, Node& row) override;

    std::vector<MissionEntry> missionList;
};
