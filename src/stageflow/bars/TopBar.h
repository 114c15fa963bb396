// The base of the play panel's top bars. Each stands below the shared TKTopUI_Common.
#pragma once

#include <functional>

#include "board/IComboCountChecker.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

struct IngameItemAvailable;

class TopBar : public Component, public IComboCountChecker {
public:
    // Showing it also makes it the bar that counts the remaining lines.
    void SetActive(bool active) override;

    OptionalChild<Button> btnPause{this, "btnPause"};
    // For an item use that was free, and so needs no word from the server.
    std::function<void(int itemID, int consumCount)> onReceiveStageItemUse;

protected:
    // Null for an index that is none of UserInfo::useInGameItems.
    static IngameItemAvailable* SlotAt(int itemIdx);
    static void Toast(const char* key);

    // Takes a free use when there is one, and otherwise asks the server.
    void Use(const IngameItemAvailable& slot, int consumCount) const;

    Child<Label> txtRemainNodeCount{this, "txtRemainNodeCount"};
};
