/*
 * Gives the terms of one refill of an item: the amount and the ad limit come mostly from the rule
 * data, the price in Beads from fixed constants.
 */
#include "local_servers/stages/Refill.h"

#include "local_servers/realm/Refusal.h"

namespace servers {

Refill Refill::Of(const GameTables& tables, int itemId) {
    const RuleData& rules = tables.ruleData;
    switch (itemId) {
        // Comes one at a time, with no stock for ads outside a stage.
        case ItemID::InItem_2_Time: return {1, Define::buyTime_need_Beads, 0};
        case ItemID::InItem_Bigstage_AutoDrawer:
            return {rules.adView_AutoDrawer_AddCount, Define::buyAutoDraw_need_Beads, rules.max_AutoDrawer};
        case ItemID::InItem_Linestage_Hint:
            return {rules.adView_Hint_AddCount, Define::hint_need_Beads, rules.max_Hint};
        default: throw Refusal(OneMessage::RESULT_ERROR_FUNCTION);
    }
}

}  // namespace servers
