/*
 * Prepares the item slots for a start request and remembers the stage that the reply names.
 */
#include "stageflow/StageEntry.h"

#include "state/UserInfo.h"
#include "ui/SystemUI.h"

std::vector<int> StageEntry::MarkUnlimitedItems() {
    std::vector<int> unlimited;
    // Relies on the four ids being consecutive.
    for (int id = ItemID::InItem_1_MapHack; id <= ItemID::InItem_4_Combo; ++id) {
        const bool running = UserInfo::CheckUseUnlimitedItem(id);
        const auto slot = std::ranges::find(UserInfo::useInGameItems, id, &IngameItemAvailable::itemID);
        if (slot != UserInfo::useInGameItems.end()) {
            slot->isUnlimite = running;
        } else {
            SystemUI::Log("Not Found InItem {0}", id);
        }
        // Stands outside the slot check: a running item is listed even when the account has no
        // slot for it.
        if (running) unlimited.push_back(id);
    }
    return unlimited;
}

void StageEntry::NoteStageInPlay(const OneMessage& reply) {
    if (reply.has_stagestart()) UserInfo::ContinueStageId = reply.stagestart().stageid();
}
