/*
 * Keeps a table from item id to the server time at which its unlimited use ends, filled from one
 * text and compared with ServerClock on each query.
 */
#include "state/items/UnlimitedItems.h"

#include "engine/core/Log.h"
#include "foundation/Lookup.h"
#include "foundation/TextFields.h"
#include "state/ServerClock.h"

std::map<int, int64_t> UnlimitedItems::unlimitedItems;
Event<> UnlimitedItems::onUnlimitedItemsChanged;

void UnlimitedItems::AddUnlimitedItem(std::string_view UseUnlimitedItem) {
    unlimitedItems.clear();
    int repeated = 0;
    const int skipped = ForEachPair<int64_t>(UseUnlimitedItem, '/', ',', [&](int id, int64_t endMs) {
        if (!unlimitedItems.emplace(id, endMs).second) ++repeated;
    });
    // Of a record that cannot be read, or names an item already listed, the rest of the list loses nothing.
    if (skipped + repeated > 0)
        Log::Warning("Skipped {} records of the unlimited items \"{}\"", skipped + repeated, UseUnlimitedItem);
    onUnlimitedItemsChanged.Raise();
}

bool UnlimitedItems::CheckUseUnlimitedItem(int id) {
    const int64_t* endMs = FindValue(unlimitedItems, id);
    return endMs && *endMs >= ServerClock::nowServerMs();
}

// An unknown id takes `now` as its end and so falls through to 0. With an end of 5000 and a clock
// at 2000 the answer is 3000. A finished entry is erased without raising onUnlimitedItemsChanged,
// so this must not be called while iterating over the table.
int64_t UnlimitedItems::GetUnlimitedItemdRemainTime(int id) {
    const int64_t now = ServerClock::nowServerMs();
    const int64_t endMs = ValueOr(unlimitedItems, id, now);
    if (endMs > now) return endMs - now;
    unlimitedItems.erase(id);
    return 0;
}
