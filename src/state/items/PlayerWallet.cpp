/*
 * Holds balances in two places: currencies and play points stay in the account's own record, while
 * the stock of other items is copied into cltItem by LoadFromAccount, which has to run before the
 * stock is read. AddItem sends a grant to the place it belongs. Grants are written first and
 * announced by an event afterwards, so a listener already reads the new value.
 */
#include "state/items/PlayerWallet.h"

#include <algorithm>

#include "data/ItemKinds.h"
#include "data/PlayPoints.h"
#include "foundation/Lookup.h"
#include "protocol/ProtocolExtension.h"
#include "state/ServerClock.h"
#include "state/account/PlayerAccount.h"
#include "state/items/UnlimitedItems.h"
#include "state/trailer/PlayerFurniture.h"
#include "state/yarn/PlayerYarns.h"

std::map<int, ItemContent> PlayerWallet::cltItem;
std::vector<IngameItemAvailable> PlayerWallet::useInGameItems;
Event<int64_t> PlayerWallet::onVoravaAdded;
Event<int64_t> PlayerWallet::onBeadsAdded;
Event<> PlayerWallet::onRedFuzzetAdded;
Event<int> PlayerWallet::onStockChanged;
std::array<Event<int>, PlayerWallet::kPlayPointKinds> PlayerWallet::ChangePointFunc;
std::array<Event<ItemID>, PlayerWallet::kPlayPointKinds> PlayerWallet::SetPointFunc;

namespace {

constexpr std::array kStockedItems{ItemID::InItem_1_MapHack, ItemID::InItem_2_Time,   ItemID::InItem_3_Bulb,
                                   ItemID::InItem_4_Combo,   ItemID::InItem_5_Shield, ItemID::InItem_6_Spotlight};
constexpr std::array kPaidPerUseItems{ItemID::InItem_Bigstage_AutoDrawer, ItemID::InItem_Linestage_Hint};

constexpr auto& account = PlayerAccount::account;

PlayPoint* FindPlayPoint(int id) {
    const int index =
        ProtocolExtension::FindIndex(account.playpoint(), [&](const PlayPoint& point) { return point.id() == id; });
    return index < 0 ? nullptr : account.mutable_playpoint(index);
}

void AddToStock(int id, int number) {
    // Makes an entry even for a number of 0, and does not stop at 0: 1 owned and -3 added leave
    // -2.
    PlayerWallet::cltItem[id] = MakeItem(id, PlayerWallet::GetItemCnt(id) + number);
}

void AddRedFuzzet(int number) {
    PlayPoint* stored = PlayerWallet::PlayPoint1();
    if (!stored) return;
    PlayPoints::Add(*stored, number, ServerClock::nowServerMs(), PlayerYarns::buffEffect.RedWoolAddSpeed);
    PlayerWallet::onRedFuzzetAdded.Raise();
}

}  // namespace

int64_t PlayerWallet::VorAva() {
    return account.gold();
}

void PlayerWallet::SetVorAva(int64_t value) {
    account.set_gold(value);
}

void PlayerWallet::AddVorava(int64_t count) {
    // Listeners get the old balance: from 500, a count of -200 leaves 300 and raises 500.
    const int64_t before = VorAva();
    SetVorAva(before + count);
    onVoravaAdded.Raise(before);
}

int64_t PlayerWallet::Beads() {
    return account.cash();
}

void PlayerWallet::SetBeads(int64_t value) {
    account.set_cash(value);
}

void PlayerWallet::AddBeads(int64_t count) {
    const int64_t before = Beads();
    SetBeads(before + count);
    onBeadsAdded.Raise(before);
}

ItemContent* PlayerWallet::GetItem(int id) {
    return FindValue(cltItem, id);
}

int PlayerWallet::GetItemCnt(int id) {
    const ItemContent* item = GetItem(id);
    return item ? item->number() : 0;
}

bool PlayerWallet::ContainsItem(int id) {
    return cltItem.contains(id);
}

void PlayerWallet::AddItem(const ItemContent& item) {
    const int id = item.id();
    if (ItemKinds::IsContainer(id)) {
        // The contents come back through AddItem one by one, so a container inside a container is
        // opened too.
        AddItems(item.item());
    } else if (id == ItemID::Vorava) {
        AddVorava(item.number());
    } else if (id == ItemID::Beads) {
        AddBeads(item.number());
    } else if (id == ItemID::RedFuzzet) {
        AddRedFuzzet(item.number());
    } else if (ItemKinds::IsYarn(id)) {
        PlayerYarns::AddYarn(id, item.number(), 0, 0, true);
    } else if (id != ItemID::None) {
        AddToStock(id, item.number());
        onStockChanged.Raise(id);
    }
}

void PlayerWallet::AddAllItem(const ItemContent& item, std::string_view unlimitedItem,
                              const Repeated<FurnitureBox>& furnitureBox, const FurnitureInfo* furnitureInfo) {
    // An unlimited item is never added to the stock; with an empty table nothing is done for it,
    // but boxes and furniture still follow.
    if (!ItemKinds::IsUnlimited(item.id())) {
        AddItem(item);
    } else if (!unlimitedItem.empty()) {
        UnlimitedItems::AddUnlimitedItem(unlimitedItem);
    }
    for (const FurnitureBox& box : furnitureBox) PlayerFurniture::AddFurnitureBox(box);
    if (furnitureInfo) PlayerFurniture::AddFurniture(*furnitureInfo);
}

PlayPoint* PlayerWallet::PlayPoint1() {
    return FindPlayPoint(ItemID::RedFuzzet);
}

int PlayerWallet::GetRealPoint(int id) {
    int remainTimeMS = 0;
    return GetRealPoint(id, remainTimeMS);
}

int PlayerWallet::GetRealPoint(int id, int& remainTimeMS) {
    PlayPoints::Charge charge;
    if (id != ItemID::RedFuzzet) {
        charge.remainTimeMS = 0;
    } else if (const PlayPoint* stored = PlayPoint1()) {
        // Worked out anew at each call from the stored record, the server's time and the recharge
        // speed; the record itself is not changed.
        charge = PlayPoints::Recharge(*stored, ServerClock::nowServerMs(), PlayerYarns::buffEffect.RedWoolAddSpeed);
    }
    remainTimeMS = charge.remainTimeMS;
    return charge.realPoint;
}

int64_t PlayerWallet::GetHavePoint(int id) {
    if (id == ItemID::Vorava) return VorAva();
    if (id == ItemID::Beads) return Beads();
    return GetRealPoint(id);
}

void PlayerWallet::ConsumeRedFuzzet(int amount) {
    PlayPoint* stored = PlayPoint1();
    if (!stored || UnlimitedItems::CheckUseUnlimitedItem(ItemID::RedFuzzet)) return;
    PlayPoints::Spend(*stored, amount, ServerClock::nowServerMs(), PlayerYarns::buffEffect.RedWoolAddSpeed);
    // Spend has already changed the record, which is here copied onto itself; what the call adds
    // is the event.
    SetPlayPoint(ItemID::RedFuzzet, *stored);
}

void PlayerWallet::SetPlayPoint(int id, const PlayPoint& playPoint) {
    PlayPoint* stored = FindPlayPoint(id);
    // Must come before the index below: only the ids of play points, counted from the red one, fit
    // the array of 3. Red gives 0, yellow 1, blue 2.
    if (!stored || !ItemKinds::IsPlayPoint(id)) return;
    stored->set_point(playPoint.point());
    stored->set_pointtimems(playPoint.pointtimems());
    SetPointFunc[id - ItemID::RedFuzzet].Raise(id);
}

void PlayerWallet::ChangePlayPoint(int id, int change) {
    // Only announces the change; no balance is touched.
    if (ItemKinds::IsPlayPoint(id)) ChangePointFunc[id - ItemID::RedFuzzet].Raise(change);
}

void PlayerWallet::LoadFromAccount() {
    // AddToStock adds to what is there, so a second load without this would double the counts.
    Clear();
    ProtocolExtension::Sort(*account.mutable_playpoint(),
                            [](const PlayPoint& a, const PlayPoint& b) { return a.id() < b.id(); });
    for (const int id : kStockedItems) {
        // Gives these items an entry of 0, so GetItem is not null even for one the player has
        // never owned.
        AddToStock(id, 0);
        useInGameItems.push_back({.itemID = id});
    }
    for (const int id : kPaidPerUseItems) useInGameItems.push_back({.itemID = id});
    // Two records of one id add up, 3 and 2 to 5. No event is raised while loading.
    for (const auto& item : account.iteminfo()) AddToStock(item.id(), item.number());
}

void PlayerWallet::Clear() {
    // The account keeps its currencies and play points.
    cltItem.clear();
    useInGameItems.clear();
}
