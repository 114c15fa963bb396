/*
 * Puts the bars back to a blank state between modes and lifts the bottom ones for a banner.
 */
#include "stageflow/bars/PlayBars.h"

REGISTER_COMPONENT(PlayBars);

namespace {

constexpr float kBottomOffset = 10;

}  // namespace

// Makes the basic bar the combo keeper again and undoes a banner's lift, so a mode must make its
// own choices after this call.
void PlayBars::Reset() {
    topUI_Basic->DeActiveStageItem();
    topUI_Basic->SetTimeGauge(0, 0);
    bottomUI_Basic->SetScore(0);
    comboCountChecker = topUI_Basic;

    for (TopBar* bar : TopBars()) bar->SetActive(false);
    for (const Ref<Node>& bar : bottomBars->ChildrenSnapshot()) bar->SetActive(false);
    bottomGroup->SetY(kBottomOffset);
    ShowBottom(true);
    adbgObj->SetActive(false);
}

void PlayBars::MakeRoomForBanner(float height) {
    bottomGroup->SetY(height);
    adbgObj->SetHeight(height);
    adbgObj->SetActive(height > 0);
}
