/*
 * Carries a shop purchase from the question to the granted goods, and does the same for rewards
 * earned by watching an ad. Buy asks and checks the balance, except for entries priced in Money,
 * and ShopBuy sends the request. The reply, not the entry, says what was paid and which kind of
 * grant follows. WatchAd leads through a question and the ad to a claim, whose items the reward
 * popup adds itself.
 */
#include "meta/shop/ShopPurchase.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "meta/ads/AdMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "meta/shop/ItemTexts.h"
#include "meta/shop/UnseenPurchase.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace {

// Refusals that end a purchase without a word. The last has no name in the schema.
constexpr std::array<int, 5> kSilentResults{
    OneMessage::RESULT_ERROR_INVALID, OneMessage::RESULT_ALREADY_ACTIVE_PASS_TICKET,
    OneMessage::RESULT_ALREADY_USE_FUNCTION, OneMessage::RESULT_ACTIVE_SUBSCRIPT_PACKAGE, 214};

void TakeCost(const ItemContent& cost) {
    // A cost in any other id changes no holdings here.
    if (cost.id() == ItemID::Vorava || cost.id() == ItemID::Beads) UserInfo::AddItem(cost);
}

void TakePass(int64_t timeMs) {
    // The season is checked against the reply's time before the pass is marked as owned, so the
    // mark goes to the season that this check leaves in place.
    UserInfo::ChangeSeasonCheck(timeMs);
    UserInfo::seasonInfo().set_ownedpass(true);
    UIMgr::Instance->SetAlarm("pass", UserInfo::IsNewPass());
}

void TakeArtPackage(const ShopData& entry) {
    SystemUI::ShowPopup(DataMgr::GetString("_art_package_purchase"));
    UserInfo::AddShopBuyInfo(entry.shopID, 1, 0);
    // The palettes come from the shop entry, not from the server's reply.
    for (const ShopItemData& palette : entry.itemIDs) UserInfo::UpdatePalette(palette.itemID, true, 0);
}

void TakeGoods(const OneMessage::ShopBuy& bought) {
    std::vector<ItemContent> items(bought.buyitem().begin(), bought.buyitem().end());
    if (std::ranges::any_of(items, UserInfo::CheckUnlimited, &ItemContent::id)) {
        UserInfo::AddUnlimitedItem(bought.useunlimiteditem());
    }
    // Must run before the loops below, which append furniture and boxes to the same list only for
    // display. Those are added to the holdings by their own calls.
    UserInfo::AddItems(items);
    for (const FurnitureInfo& piece : bought.buyfurnitureinfo()) {
        UserInfo::AddFurniture(piece);
        items.push_back(MakeItem(piece.id(), 1));
    }
    for (const FurnitureBox& box : bought.buyfurniturebox()) {
        UserInfo::AddFurnitureBox(box);
        items.push_back(MakeItem(box.id(), 1));
    }

    // The holdings are already up to date, so `isSet` is false; true would add the goods a second
    // time. The id is copied because the callback runs at closing, when the reply may be gone.
    UIMgr::Instance->reward->Open(items, false, false, [id = bought.id()] {
        if (id == ItemID::AdClear) SystemUI::ShowPopup(DataMgr::GetString("_ad_package_purchase"));
    });
}

// The question names what is bought and what it costs, since the popup hides the cell.
SystemPopup::PopupSetting BuyQuestion(const ShopData& entry) {
    return {.buttonType = SystemPopup::Type::OkCancel,
            .content = DataMgr::GetString("_shop_item_buy"),
            .subContent = Format(DataMgr::GetString("_shop_item_buy_what"), ShopPurchase::EntryName(entry), entry.price,
                                 ItemTexts::Name(entry.moneyID))};
}

}  // namespace

std::string ShopPurchase::EntryName(const ShopData& entry) {
    const int id = entry.shopID;
    if (ItemKinds::IsFurniture(id)) return ItemTexts::Name(id);
    // A box's own text lists what may be in it.
    const std::vector<std::string> own{entry.Group() == ShopData::kBoxes ? "" : Format("_shop_item_{0}", id),
                                       Format("_shop_item_{0}_description", id), Format("_item_{0}", id)};
    // The first key that has a text wins. Without one, the name is made from the first item and
    // its number, ending in "x3" for three, and an entry without items has an empty name.
    for (const std::string& key : own) {
        if (std::optional<std::string> name = DataMgr::FindString(key)) return *name;
    }
    if (entry.itemIDs.empty()) return "";
    const ShopItemData& first = entry.itemIDs.front();
    return Format("{0} {1}", ItemTexts::Name(first.itemID), ItemTexts::Count(first.number));
}

// The callback gets true once the purchase is taken and false for RESULT_ERROR_INVALID. It is not
// called when the player declines, the balance is short or the server refuses for another reason.
void ShopPurchase::Buy(const ShopData& entry, std::function<void(bool)> buyItemCallback) {
    if (entry.moneyID == ItemID::Money) return ShopBuy(entry, std::move(buyItemCallback));
    SystemUI::ShowPopup(BuyQuestion(entry), [=](SystemPopup::Answer answer) {
        if (answer != SystemPopup::Answer::Ok) return;
        if (UserInfo::CheckHavePoint(entry.moneyID, entry.price, true)) ShopBuy(entry, buyItemCallback);
    });
}

void ShopPurchase::ShopBuy(const ShopData& entry, std::function<void(bool)> buyItemCallback) {
    // Noted before sending and cleared by either kind of reply, so a purchase whose answer never
    // arrives stays on record.
    UnseenPurchase::Note(entry);
    Request(NWMgr::senderM->Send_ShopBuy(entry.shopID))
        .OnRefused([=](const OneMessage& reply) {
            UnseenPurchase::Seen();
            if (reply.result() == OneMessage::RESULT_ERROR_INVALID) Call(buyItemCallback, false);
            if (std::ranges::count(kSilentResults, reply.result()) == 0) Request::ShowError(reply.result());
        })
        .Then([=, buyItemCallback = std::move(buyItemCallback)](const OneMessage& reply) {
            UnseenPurchase::Seen();
            const OneMessage::ShopBuy& bought = reply.shopbuy();
            // The cost and the callback come before the switch because they apply to every kind of
            // purchase, and each case returns.
            TakeCost(bought.useitem());
            Call(buyItemCallback, true);
            switch (bought.id()) {
                case ItemID::BattlePass: return TakePass(bought.timems());
                case ItemID::ArtPackage: return TakeArtPackage(entry);
                default: return TakeGoods(bought);
            }
        });
}

void ShopPurchase::WatchAd(const ShopData& entry, Action then) {
    const int id = entry.shopID;
    // The text takes the amount, as in 1,500, then the views so far and the limit. The entry's id
    // must have a limit in `adViewMaxCount`.
    SystemUI::Confirm(
        Format(DataMgr::GetString(Format("_shop_item_{0}_pop", id)), FormatValue(entry.FirstCount(), "#,0"),
               UserInfo::adViewCount[id], Define::adViewMaxCount.at(id)),
        [=, then = std::move(then)] { ShowAd(entry, then); });
}

void ShopPurchase::ShowAd(const ShopData& entry, Action then) {
    // Holds its own copy of the entry, since the caller's may not last until the ad is over. The
    // entry must have at least one item, as the claim names the first.
    const auto claim = [=, then = std::move(then)] {
        Request(NWMgr::senderM->AdViewReward(entry.itemIDs.front().itemID))
            .InBackground()
            .Then([=](const OneMessage& reply) {
                // Counted only when the server has granted the reward, so a failed claim uses up
                // no view.
                ++UserInfo::adViewCount[entry.shopID];
                // Here `isSet` is true: nothing has added these items yet, so the popup does.
                UIMgr::Instance->reward->Open(reply.adviewreward().itemcontent(), false, true, then);
            });
    };
    AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_STORE_ITEM, claim, {});
}
