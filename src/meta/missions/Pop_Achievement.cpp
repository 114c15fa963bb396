/*
 * Feeds one list from two tabs: the toggle chooses between daily missions and achievements, and
 * Refresh reads it each time.
 */
#include "meta/missions/Pop_Achievement.h"

REGISTER_COMPONENT(Pop_Achievement);

void Pop_Achievement::OnLoad() {
    btnDaily->onValueChanged.Add(this, &Pop_Achievement::Refresh);
}

void Pop_Achievement::OnOpen() {
    // Comes before the base call, whose Refresh reads the toggle, so the popup opens on the daily
    // tab.
    btnDaily->SetIsOn(true);
    MissionPopup::OnOpen();
}

void Pop_Achievement::Refresh() {
    const bool isDaily = btnDaily->IsOn();
    txtDailyInfo->SetActive(isDaily);
    infiniteAchieve->Setting(isDaily);
}
