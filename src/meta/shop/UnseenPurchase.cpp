#include "meta/shop/UnseenPurchase.h"

#include "foundation/Record.h"
#include "meta/reward/Pop_Reward.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kKey = "unseen_purchase";
constexpr int kKeepHours = 24 * 14;

struct Pending {
    int shopId = 0;  // 0: none
    int moneyId = 0;
    int64_t balanceBefore = 0;
    int price = 0;
    std::vector<ItemContent> goods;

    RECORD("UnseenPurchase", shopId, moneyId, balanceBefore, price, goods)
};

// Only purchases in the game's currencies leave a trace in the player's own balance.
std::optional<int64_t> Balance(int moneyId) {
    if (moneyId == ItemID::Vorava) return UserInfo::VorAva();
    if (moneyId == ItemID::Beads) return UserInfo::Beads();
    return std::nullopt;
}

}  // namespace

void UnseenPurchase::Note(const ShopData& entry) {
    const std::optional<int64_t> balance = Balance(entry.moneyID);
    if (!balance || entry.price <= 0) return;
    Pending pending{.shopId = entry.shopID, .moneyId = entry.moneyID, .balanceBefore = *balance, .price = entry.price};
    for (const ShopItemData& item : entry.itemIDs) pending.goods.push_back(MakeItem(item.itemID, item.number));
    UserInfo::SaveRegistry(kKey, kKeepHours, pending);
}

void UnseenPurchase::Seen() {
    Pending pending;
    if (UserInfo::ReadRegistry(kKey, pending) && pending.shopId != 0)
        UserInfo::SaveRegistry(kKey, kKeepHours, Pending{});
}

void UnseenPurchase::ShowIfBooked(Action then) {
    Pending pending;
    if (!UserInfo::ReadRegistry(kKey, pending) || pending.shopId == 0) return Call(then);
    Seen();
    // Nothing else spends between the request and the next sign-in: the price has left the balance only if the
    // purchase was booked.
    const std::optional<int64_t> balance = Balance(pending.moneyId);
    const bool booked = balance && *balance <= pending.balanceBefore - pending.price;
    if (!booked || pending.goods.empty() || !UIMgr::Instance) return Call(then);
    UIMgr::Instance->reward->Open(pending.goods, false, false, std::move(then));
}
