#pragma once

#include <functional>
#include <string>

#include "foundation/Pluggable.h"
#include "protocol/Protocol.h"

// What the player state shows to the player by itself. The application plugs the screens in; this base class is a
// client without any, where every question is declined and every popup closes at once.
class PlayerPrompts : public Pluggable<PlayerPrompts> {
public:
    // Never empty.
    using OnClose = std::function<void()>;
    using OnAnswer = std::function<void(bool yes)>;

    virtual ~PlayerPrompts() = default;

    // The screens keep the callbacks, so they come by value; these defaults only call them.
    // NOLINTBEGIN(performance-unnecessary-value-param)

    virtual void SetAlarm(const std::string& /*name*/, bool /*on*/) {}
    virtual void ShowToast(const std::string& /*text*/, float /*seconds*/) {}
    // OK or Cancel. An empty title means the usual one.
    virtual void Ask(const std::string& /*title*/, const std::string& /*text*/, OnAnswer onAnswer) { onAnswer(false); }

    // Closes every popup and opens the shop at the item.
    virtual void GoShop(int /*itemId*/) {}
    // Answers yes when the ad was watched to its end.
    virtual void ShowRewardAd(const std::string& /*placement*/, OnAnswer onAnswer) { onAnswer(false); }
    // Only shows it: the item has been granted.
    virtual void ShowReward(const ItemContent& /*item*/, OnClose onClose) { onClose(); }

    virtual void ShowGrandprixNotice(OnClose onClose) { onClose(); }
    // The banner popup walks on from this group by itself, and ends in the notice and attendance popups.
    virtual void ShowBanner(int /*group*/) {}
    virtual void ShowNotice(OnClose onClose) { onClose(); }
    virtual void ShowAttendance() {}
    // NOLINTEND(performance-unnecessary-value-param)
};
