/*
 * Asks the player to pay with an item or by watching an ad, and runs the action that fits the
 * answer.
 */
#include "userstage/editor/ItemOrAd.h"

#include "data/DataMgr.h"
#include "meta/ads/AdMgr.h"

void OfferItemOrAd(SystemPopup::ConsumeSetting offer, Action onItem, Action onAdWatched, Action onDeclined) {
    using enum SystemPopup::ConsumeAnswer;
    // Without an item action, only the ad is offered.
    offer.consumeType = onItem ? SystemPopup::ConsumeType::ItemAds : SystemPopup::ConsumeType::Ads;
    if (offer.title.empty()) offer.title = DataMgr::GetString("_common_alarm");
    // onDeclined is copied here, not moved, because the popup call below still needs it.
    const auto answered = [onItem = std::move(onItem), onAdWatched = std::move(onAdWatched), onDeclined](
                              SystemPopup*, SystemPopup::ConsumeAnswer answer) {
        if (answer == Item1) Call(onItem);
        if (answer == Ads) AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_USER_STAGE, onAdWatched);
        if (answer == Cancel) Call(onDeclined);
    };
    SystemUI::ShowConsumePopup(offer, answered, {}, offer.passContent.empty() ? Action() : std::move(onDeclined));
}
