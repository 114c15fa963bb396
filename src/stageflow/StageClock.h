// The countdown of a timed stage, and the one offer of more time when it has run out. Without that time the stage can
// still be completed; only its medal is lost.
#pragma once

#include "data/FrameData.h"
#include "ui/SystemPopup.h"

class Panel_Game;

class StageClock {
public:
    explicit StageClock(Panel_Game& panel) : panel(panel) {}

    // In the item world that world's, and in any other the speed world's.
    static float TimeLimitOf(const FrameData& picture);

    // In seconds.
    float basePlayTime = 0;
    float remainingTime = 0;

    void Wind(const FrameData& picture);
    // Also runs the combo down, and draws both gauges.
    void Pass(float seconds);
    void AddTime(float seconds) { remainingTime = std::min(remainingTime + seconds, basePlayTime); }

    void CloseOffer();

private:
    void SetTimeOver();
    void TellPlayOn();
    void OnOfferAnswered(SystemPopup::ConsumeAnswer answer);
    void UseOwnedTime();
    void BuyTime();
    void WatchAdForTime();

    Panel_Game& panel;
    Ref<SystemPopup> consumPopup;
    bool isFailedCheck = false;
};
