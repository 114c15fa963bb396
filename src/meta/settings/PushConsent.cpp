/*
 * Sends a player's changed consent to the server, then stores it, resets the push topics and tells
 * the player, in that order.
 */
#include "meta/settings/PushConsent.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/time/Time.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

constexpr float kToastSeconds = 1.5f;

void Confirm(PushConsent::Kind kind, bool agreed) {
    // Refusing ads, for example, gives the key "_agreements_ads_disagree".
    const std::string key =
        Format("_agreements_{0}_{1}", kind == PushConsent::News ? "news" : "ads", agreed ? "agree" : "disagree");
    SystemUI::ShowToast(Format(DataMgr::GetString(key), TKUtility::GetLocalDate(Time::UnixMs())), kToastSeconds);
}

}  // namespace

void PushConsent::Change(Kind kind, bool agreed, Action onSettled) {
    // The change is made on a copy, so a failed request leaves the stored dates untouched. An
    // agreement is recorded as the server's time, a refusal as a fixed mark.
    auto consentDates = UserInfo::pushDatas;
    consentDates[kind] = agreed ? UserInfo::nowServerMs() : UserInfo::kPushRefused;
    Request(NWMgr::senderM->Send_Push(consentDates))
        .OnFailure([onSettled](ResultCode) { Call(onSettled); })
        .Then([=, onSettled = std::move(onSettled)](const OneMessage&) {
            UserInfo::pushDatas = consentDates;
            (kind == News ? UserInfo::localData.newsNotice : UserInfo::localData.adsNotice) = agreed;
            UserInfo::SaveLocalData();
            // The change is told once the push topics follow it too; until then input stays off.
            SystemUI::SetLoading(true);
            // Has to run on both branches below, since it alone lifts the loading state.
            const auto settled = [=] {
                SystemUI::SetLoading(false);
                Confirm(kind, agreed);
                Call(onSettled);
            };
            // Only agreeing to ads takes this way. Refusing ads and both answers on news take the
            // other.
            if (kind == Ads && agreed) {
                LocalData::FCMADReset(settled);
            } else {
                LocalData::FCMReset(settled);
            }
        });
}
