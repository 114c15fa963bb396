/*
 * Compares a price with the player's balance and, on a shortage, leads on to a toast, the shop or
 * an ad. Nothing is spent here, so the caller must still pay. The ad path runs from the question
 * to the ad and on to the server's reply; both callbacks are handed along the whole way, and the
 * step at which the path ends decides which of them runs.
 */
#include "state/items/BalanceCheck.h"

#include <string>

#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "state/PlayerPrompts.h"
#include "state/PlayerRequests.h"
#include "state/items/PlayerShop.h"
#include "state/items/PlayerWallet.h"
#include "state/items/UnlimitedItems.h"

namespace {

constexpr float kToastSeconds = 1;

bool IsCurrency(int id) {
    return id == ItemID::Vorava || id == ItemID::Beads;
}

bool CanPay(int id, int needCount) {
    if (id == ItemID::Vorava) return PlayerWallet::VorAva() >= needCount;
    if (id == ItemID::Beads) return PlayerWallet::Beads() >= needCount;
    // An unlimited play point pays any amount. Without that, GetRealPoint reads 0 for every id but
    // the red point, so a yellow or blue cost of 1 is already a shortage.
    if (ItemKinds::IsPlayPoint(id) && UnlimitedItems::CheckUseUnlimitedItem(id)) return true;
    return PlayerWallet::GetRealPoint(id) >= needCount;
}

std::string ShortageText(int id) {
    switch (id) {
        case ItemID::Vorava: return DataMgr::GetString("_info_lackVorava", "보라바가 부족합니다.");
        case ItemID::Beads: return DataMgr::GetString("_info_lackBeads", "비즈가 부족합니다.");
        case ItemID::RedFuzzet: return DataMgr::GetString("_info_lackRedFuzzet", "빨간 털실이 부족합니다.");
        case ItemID::YelFuzzet: return DataMgr::GetString("_info_lackYelFuzzet", "노란 털실이 부족합니다.");
        case ItemID::BluFuzzet: return DataMgr::GetString("_info_lackBluFuzzet", "파란 털실이 부족합니다.");
        default: return DataMgr::GetString("_info_lackItem", "아이템이 부족합니다.");
    }
}

void ToastShortage(int id) {
    PlayerPrompts::Current().ShowToast(ShortageText(id), kToastSeconds);
}

void OfferShop(int id, std::function<void(BalanceCheck::CheckPointType)> result) {
    const std::string question = DataMgr::GetString("_info_request_moveshop", "상점으로 이동하시겠습니까?");
    PlayerPrompts::Current().Ask({}, ShortageText(id) + "\r\n" + question, [=, result = std::move(result)](bool yes) {
        if (!yes) return;
        PlayerPrompts::Current().GoShop(id);
        Call(result, BalanceCheck::CheckPointType::MoveShop);
    });
}

void ClaimAdReward(Action onOk, Action onFailed) {
    PlayerRequests::Current().AdViewReward(
        ItemID::RedFuzzet, [onOk = std::move(onOk), onFailed = std::move(onFailed)](const OneMessage& reply) {
            if (reply.result() != OneMessage::RESULT_SUCCESS) return Call(onFailed);

            const ItemContent& reward = reply.adviewreward().itemcontent();
            // The count and the wallet change only once the server has confirmed, so a failed
            // claim uses up none of today's ads. onOk is handed to the reward display rather than
            // called here.
            ++PlayerShop::adViewCount[PlayerShop::kRedPointAd];
            PlayerWallet::AddItem(reward);
            PlayerPrompts::Current().ShowReward(reward, [=] { Call(onOk); });
        });
}

void PlayAd(Action onOk, Action onFailed) {
    PlayerPrompts::Current().ShowRewardAd(Define::AD_KEY_REWARD_STORE_ITEM,
                                          [onOk = std::move(onOk), onFailed = std::move(onFailed)](bool watched) {
                                              watched ? ClaimAdReward(onOk, onFailed) : Call(onFailed);
                                          });
}

}  // namespace

bool BalanceCheck::CheckHavePoint(int id, int needCount, bool showToast) {
    if (CanPay(id, needCount)) return true;
    // Other ids fail without a toast.
    if (showToast && (IsCurrency(id) || ItemKinds::IsPlayPoint(id))) ToastShortage(id);
    return false;
}

void BalanceCheck::CheckHavePoint(int id, int needCount, std::function<void(CheckPointType)> result) {
    const bool isTicket = id == ItemID::YarnPick || id == ItemID::YarnPick_Free;
    // Tickets are counted in the stock, since CanPay would read 0 for them.
    if (isTicket ? PlayerWallet::GetItemCnt(id) >= needCount : CanPay(id, needCount)) {
        Call(result, CheckPointType::Possible);
    } else if (IsCurrency(id) || id == ItemID::RedFuzzet || id == ItemID::YelFuzzet) {
        OfferShop(id, std::move(result));
    } else if (id == ItemID::BluFuzzet || id == ItemID::YarnPick) {
        // No callback follows here, and a missing YarnPick_Free passes without even a toast.
        ToastShortage(id);
    }
}

void BalanceCheck::CheckHavePoint_AfterAD(int id, int needCount, Action onOk, Action onFailed) {
    constexpr int kAd = PlayerShop::kRedPointAd;
    // A count not yet in the map reads 0. With a limit of 5, four ads watched leave one more and
    // five leave none.
    const bool hasAd = PlayerShop::adViewCount[kAd] < Define::adViewMaxCount[kAd];
    // On a shortage this also shows the toast, before any question about an ad.
    if (CheckHavePoint(id, needCount, true)) return Call(onOk);
    if (!hasAd) return Call(onFailed);

    // The text names the red point whatever `id` is, as that is what the ad is claimed for.
    const std::string text = ShortageText(ItemID::RedFuzzet) + " \n " + DataMgr::GetString("_info_request_showads");
    PlayerPrompts::Current().Ask(DataMgr::GetString("_common_help", "도움말"), text,
                                 [onOk = std::move(onOk), onFailed = std::move(onFailed)](bool yes) {
                                     yes ? PlayAd(onOk, onFailed) : Call(onFailed);
                                 });
}
