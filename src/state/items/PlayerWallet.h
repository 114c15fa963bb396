#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "data/ItemID.h"
#include "engine/core/Event.h"
#include "protocol/Protocol.h"
#include "state/items/IngameItemAvailable.h"

// The two currencies, the play points and the stock of every other item. Grants and costs are applied exactly as the
// server sends them: a negative number takes away. Balances of the currencies are 64-bit wherever they go, as the
// servers keep them.
class PlayerWallet {
public:
    static constexpr int kPlayPointKinds = 3;

    static std::map<int, ItemContent> cltItem;
    // One slot per in-game item, in the order of their ids.
    static std::vector<IngameItemAvailable> useInGameItems;

    // With the balance before the change.
    static Event<int64_t> onVoravaAdded;
    static Event<int64_t> onBeadsAdded;
    static Event<> onRedFuzzetAdded;
    // An item that is neither a currency, a play point nor a yarn was granted or spent.
    static Event<int> onStockChanged;
    // By play point: red, yellow, blue.
    static std::array<Event<int>, kPlayPointKinds> ChangePointFunc;
    static std::array<Event<ItemID>, kPlayPointKinds> SetPointFunc;

    static int64_t VorAva();
    static void SetVorAva(int64_t value);
    static void AddVorava(int64_t count);
    static int64_t Beads();
    static void SetBeads(int64_t value);
    static void AddBeads(int64_t count);

    // Null for an item that was never owned.
    static ItemContent* GetItem(int id);
    static int GetItemCnt(int id);
    static bool ContainsItem(int id);

    // Opens bundles and reward boxes, and adds yarn characters to the collection.
    static void AddItem(const ItemContent& item);
    template <class Items>
    static void AddItems(const Items& items) {
        for (const ItemContent& item : items) AddItem(item);
    }
    // A reward that may be an unlimited item, which then comes as the new table of those.
    static void AddAllItem(const ItemContent& item, std::string_view unlimitedItem,
                           const Repeated<FurnitureBox>& furnitureBox, const FurnitureInfo* furnitureInfo = nullptr);

    // The stored record of the red play point; null without one.
    static PlayPoint* PlayPoint1();
    // The current count. Only the red point recharges; the others read 0.
    static int GetRealPoint(int id);
    static int GetRealPoint(int id, int& remainTimeMS);
    // A currency or a play point; 0 for anything else.
    static int64_t GetHavePoint(int id);
    // Spends nothing while the red point is unlimited.
    static void ConsumeRedFuzzet(int amount);
    static void SetPlayPoint(int id, const PlayPoint& playPoint);
    static void ChangePlayPoint(int id, int change);

private:
    friend class UserInfo;

    static void LoadFromAccount();
    static void Clear();
};
