// What the lobby's shop always has: currencies, boxes, packages and entitlements.
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/meta/Shop.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct PackageDeliveries {
    std::map<int, bool> isDone;  // by shop id
    RECORD("PackageDeliveries", isDone)
};

void SellFreely(const Sale& sale) {
    sale.Complete();
}
const Shelf kGold(ShopData::kGold, SellFreely);
const Shelf kBoxes(ShopData::kBoxes, SellFreely);
const Shelf kFurniturePackages(ShopData::kFurniturePackages, SellFreely);

// The bonus depends on the purchases made before this one, so Count is read before Add runs. An
// entry of 80 with a bonus of 80 hands over 160 the first time and 80 after that.
void SellGems(const Sale& sale) {
    const ShopPurchases purchases(sale.account);
    const auto [id, count] = sale.entry.itemIDs.front();
    sale.Charge();
    sale.HandOver(id, count + (purchases.Count(sale.entry.shopID) == 0 ? sale.entry.FirstPurchaseBonus() : 0));
    purchases.Add(sale.entry.shopID);
}
const Shelf kGems(ShopData::kGems, SellGems);

/// The first item comes once. The second comes now, and then by mail on each day of a visit.
void SellPackage(const Sale& sale) {
    const ShopPurchases purchases(sale.account);
    const int today = sale.account.realm.today;
    // A package that ends on day 129 is refused up to day 128 and can be renewed on day 129
    // itself.
    Require(today >= purchases.EndDay(sale.entry.shopID), OneMessage::RESULT_ACTIVE_SUBSCRIPT_PACKAGE);
    sale.Complete();
    purchases.Add(sale.entry.shopID, today + ShopData::kPackageDaysAfterPurchase);
    // The second item has just come with the sale, so today's delivery counts as done. Without
    // this, the next DailyRefresh today would mail it as well.
    StoredToday<PackageDeliveries>(sale.account).isDone[sale.entry.shopID] = true;
}
const Shelf kPackages(ShopData::kPackages, SellPackage);

void DeliverPackages(const Account& account, OneMessage::DailyRefresh&) {
    for (const auto& entry : account.realm.tables.shopDatas) {
        // The end day itself still gets a delivery. This test comes before the flag is set, so a
        // package past its end is not marked as delivered.
        if (account.realm.today > ShopPurchases(account).EndDay(entry->shopID)) continue;
        // Sets the flag and reads its old value in one step, so that further refreshes on the same
        // day send nothing.
        if (std::exchange(StoredToday<PackageDeliveries>(account).isDone[entry->shopID], true)) continue;
        const auto [id, count] = entry->itemIDs.back();
        Mailbox(account).Send(Mail::kDailyPackage, id, count);
    }
}
const Fills<OneMessage::DailyRefresh> kDeliveries(DeliverPackages);

// Ownership of the pass is read from SeasonPass and that of AdClear from the inventory, both
// before the sale completes.
void SellEntitlement(const Sale& sale) {
    if (sale.entry.shopID == ItemID::BattlePass) {
        Require(!SeasonPass(sale.account).Info().ownedpass(), OneMessage::RESULT_ALREADY_ACTIVE_PASS_TICKET);
    } else if (sale.entry.shopID == ItemID::AdClear) {
        Require(Inventory(sale.account).Count(ItemID::AdClear) == 0, OneMessage::RESULT_ALREADY_USE_FUNCTION);
    }
    sale.Complete();
}
const Shelf kEntitlements(ShopData::kEntitlements, SellEntitlement);

/// Its items are palettes, which are owned by whoever has the purchase on record.
void SellArtPackage(const Sale& sale) {
    const ShopPurchases purchases(sale.account);
    Require(purchases.Count(sale.entry.shopID) == 0, OneMessage::RESULT_OWNED_PALETTE_PACKAGE);
    // Takes the price without a HandOver: the entry that Add makes below is the ownership, and the
    // Count above reads it to refuse a second purchase.
    sale.Charge();
    purchases.Add(sale.entry.shopID);
}
const Shelf kArtPackages(ShopData::kArtPackages, SellArtPackage);

}  // namespace
}  // namespace servers
