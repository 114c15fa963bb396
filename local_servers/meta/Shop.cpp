/*
 * Sells things for a ShopBuy request and remembers purchases. Buy sends furniture to the weekly
 * sale, and anything else through the shop table to Shelf::Sell, which picks the seller registered
 * for the entry's group. A seller makes its own checks and can then call Sale::Complete to charge
 * and hand over, filling the reply on the way. ShopPurchases and the sign-in record share one
 * stored map by shop id.
 */
#include "local_servers/meta/Shop.h"

#include "data/ItemKinds.h"
#include "foundation/Lookup.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/meta/FurnitureSale.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct Purchases {
    std::map<int, ShopBuyInfo> byId;
    RECORD("ShopPurchases", byId)
};

void FillAccount(const Account& account, OneMessage::AccountCheck2& record) {
    for (const auto& [id, purchase] : Stored<Purchases>(account).byId) *record.add_shopbuyinfo() = purchase;
}
const Fills<OneMessage::AccountCheck2> kAccount(FillAccount);

void SellFurnitureOfTheWeek(const Account& account, int id, OneMessage::ShopBuy& reply) {
    // Worked out anew at purchase, so furniture shown in an earlier week is refused as expired.
    const std::optional<FurnitureSale> offer = FurnitureSale::For(account);
    Require(offer && offer->furniture.id == id, OneMessage::RESULT_EXPIRED_DATA);
    // Tests and counts in one step through a reference to the stored number: the first purchase
    // sees 0, and a second in the same week sees 1 and is refused.
    Require(offer->timesBought++ == 0, OneMessage::RESULT_ALREADY_PROCESSED);
    const int price = Define::Furniture_Shop_Price.at(static_cast<size_t>(offer->furniture.rate));
    // Furniture has no entry in the shop table, so one is made up here, priced by its rate. Sale
    // keeps only a reference to this temporary, which lives until the end of the statement; the
    // Sale must not outlive it.
    Sale{account, EventShopData(id, FurnitureSale::kMoneyId, price, {{id, 1}}), reply}.Complete();
}

void Buy(const Account& account, const OneMessage::ShopBuy& request, OneMessage::ShopBuy& reply) {
    // The lists of what was bought are appended to, so they have to start empty.
    reply.Clear();
    reply.set_id(request.id());
    if (ItemKinds::IsFurniture(request.id())) {
        SellFurnitureOfTheWeek(account, request.id(), reply);
    } else {
        const ShopData* entry = account.realm.tables.GetShopData(request.id());
        Require(entry != nullptr, OneMessage::RESULT_ERROR_DATA);
        Shelf::Sell({account, *entry, reply});
    }
    reply.set_timems(account.realm.now);
    reply.set_useunlimiteditem(UnlimitedItems(account).Text());
    // A refused purchase never gets here, so the mission counts completed ones only.
    Missions(account).Count(AchievementType::BUY_ITEM);
}
const Handler kShopBuy(Buy);

}  // namespace

void Sale::Charge() const {
    *reply.mutable_useitem() = Inventory(account).Pay(entry.moneyID, entry.price);
}

void Sale::HandOver(int itemId, int count) const {
    const Goods goods = Inventory(account).Give(itemId, count);
    reply.mutable_buyfurnitureinfo()->Add(goods.furniture.begin(), goods.furniture.end());
    reply.mutable_buyfurniturebox()->Add(goods.boxes.begin(), goods.boxes.end());
    // Furniture and boxes have been listed in their own fields above, and are left out here so
    // that they aren't reported twice.
    if (!ItemKinds::IsFurniture(itemId) && !Furniture::IsBox(itemId)) *reply.add_buyitem() = goods.item;
}

void Sale::Complete() const {
    // Payment goes first, so a player who can't afford the entry is refused before receiving
    // anything.
    Charge();
    for (const auto& [id, count] : entry.itemIDs) HandOver(id, count);
}

void Shelf::Sell(const Sale& sale) {
    // A group without a shelf yields a null seller, which is refused below.
    const Seller seller = ValueOr(All(), sale.entry.Group());
    Require(seller != nullptr, OneMessage::RESULT_ERROR_DATA);
    seller(sale);
}

std::map<int, Shelf::Seller>& Shelf::All() {
    // Shelf constants in several files register while static objects are being set up, in no fixed
    // order between files. A static inside the function is made on first use, so the map exists
    // for whichever comes first.
    static std::map<int, Seller> sellers;
    return sellers;
}

ShopPurchases::ShopPurchases(const Account& account) : byId(Stored<Purchases>(account).byId) {}

int ShopPurchases::Count(int shopId) const {
    // An id never bought reads as a default record, giving 0, and isn't added to the map by
    // asking.
    return ValueOr(byId, shopId).buycount();
}

int ShopPurchases::EndDay(int shopId) const {
    return ValueOr(byId, shopId).endday();
}

void ShopPurchases::Add(int shopId, int endDay) const {
    // Creates the record on the first purchase. The end day is replaced each time, not extended.
    ShopBuyInfo& purchase = byId[shopId];
    purchase.set_id(shopId);
    purchase.set_buycount(purchase.buycount() + 1);
    purchase.set_endday(endDay);
}

}  // namespace servers
