/*
 * Describes the two refillable items by values from the rules and runs a refill by ad: question
 * first, then the ad, then the claim to the server.
 */
#include "stageflow/RefillableItem.h"

#include "data/DataMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

// The values follow the field order of the struct. Four of them are plain ints, so two swapped by
// mistake would still compile.
RefillableItem RefillableItem::AutoDrawer() {
    return {ItemID::InItem_Bigstage_AutoDrawer, DataMgr::RuleData.max_AutoDrawer,
            DataMgr::RuleData.adView_AutoDrawer_AddCount, Define::buyAutoDraw_need_Beads, "_ad_msg_special_stage"};
}

RefillableItem RefillableItem::Hint() {
    return {ItemID::InItem_Linestage_Hint, DataMgr::RuleData.max_Hint, DataMgr::RuleData.adView_Hint_AddCount,
            Define::hint_need_Beads, "_ad_msg_line_stage"};
}

// Points into the list itself, so changes made through it reach the account's slot. Look it up
// again after the list has been rebuilt.
IngameItemAvailable* RefillableItem::Slot() const {
    const auto slot = std::ranges::find(UserInfo::useInGameItems, id, &IngameItemAvailable::itemID);
    return slot == UserInfo::useInGameItems.end() ? nullptr : &*slot;
}

void RefillableItem::OfferAd(std::function<void(const ItemContent&)> onGranted, Request::ReplyHandler onRefused) const {
    // Copies the id and both callbacks instead of `this`: the item is usually a temporary, and the
    // ad ends long after it is gone.
    const auto claim = [id = id, onGranted = std::move(onGranted), onRefused = std::move(onRefused)] {
        Request(NWMgr::senderM->AdViewReward(id))
            .InBackground()
            .OnRefused(onRefused)
            .Then([onGranted](const OneMessage& reply) { onGranted(reply.adviewreward().itemcontent()); });
    };
    SystemUI::Confirm(DataMgr::GetString(questionKey),
                      [claim] { AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_ITEM_CHARGE, claim); });
}
