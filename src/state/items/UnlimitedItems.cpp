#include "state/items/UnlimitedItems.h"

#include "foundation/Lookup.h"
#include "foundation/TextFields.h"
#include "state/ServerClock.h"

std::map<int, int64_t> UnlimitedItems::unlimitedItems;
Event<> UnlimitedItems::onUnlimitedItemsChanged;

void UnlimitedItems::AddUnlimitedItem(std::string_view UseUnlimitedItem) {
    unlimitedItems.clear();
    ForEachPair<int64_t>(UseUnlimitedItem, '/', ',', [](int id, int64_t endMs) { unlimitedItems.emplace(id, endMs); });
    onUnlimitedItemsChanged.Raise();
}

bool UnlimitedItems::CheckUseUnlimitedItem(int id) {
    const int64_t* endMs = FindValue(unlimitedItems, id);
    return endMs && *endMs >= ServerClock::nowServerMs();
}

int64_t UnlimitedItems::GetUnlimitedItemdRemainTime(int id) {
    const int64_t now = ServerClock::nowServerMs();
    const int64_t endMs = ValueOr(unlimitedItems, id, now);
    if (endMs > now) return endMs - now;
    unlimitedItems.erase(id);
    return 0;
}
