// Shows on the screens what the player state wants to tell or ask.
#pragma once

#include "state/PlayerPrompts.h"

// Carries out PlayerPrompts on the real screens, so that the player state can ask without
// including them. Wiring owns the instance and plugs it in for its own lifetime.
class ScreenPrompts : public PlayerPrompts {
public:
    void SetAlarm(const std::string& name, bool on) override;
    void ShowToast(const std::string& text, float seconds) override;
    void Ask(const std::string& title, const std::string& text, OnAnswer onAnswer) override;
    void ShowBanner(int group) override;
    void ShowNotice(OnClose onClose) override;
    // Calls onAnswer at most once, however many events the ad raises.
    void ShowRewardAd(const std::string& placement, OnAnswer onAnswer) override;
    void ShowReward(const ItemContent& item, OnClose onClose) override;
    void GoShop(int itemId) override;
    void ShowAttendance() override;
    void ShowGrandprixNotice(OnClose onClose) override;
};
