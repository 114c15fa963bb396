#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "data/ItemKinds.h"
#include "engine/core/Event.h"

// The items that the player may use without limit for some time.
class UnlimitedItems {
public:
    // The plain item's id, and the last millisecond of its unlimited use.
    static std::map<int, int64_t> unlimitedItems;
    static Event<> onUnlimitedItemsChanged;

    // Replaces the whole table with "id,endMs/id,endMs".
    static void AddUnlimitedItem(std::string_view UseUnlimitedItem);
    static bool CheckUseUnlimitedItem(int id);
    // In milliseconds; 0 once the time is over.
    static int64_t GetUnlimitedItemdRemainTime(int id);
    // Whether a granted id stands for unlimited use rather than for a count.
    static bool CheckUnlimited(int id) { return ItemKinds::IsUnlimited(id); }
};
