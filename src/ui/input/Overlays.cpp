/*
 * Keeps one shared list in order of opening, the latest at the back. Opened and Closed edit it
 * through Drop, which holds it to one entry per owner, and CloseLastWithin walks it from the back.
 */
#include "ui/input/Overlays.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace Overlays {
namespace {

struct Entry {
    Ref<const Component> owner;
    Action close;
};

std::vector<Entry>& List() {
    static std::vector<Entry> list;
    return list;
}

// Also sweeps out entries whose owner is gone; with null it does just that, so CloseLastWithin can
// then dereference the owners.
void Drop(const Component* owner) {
    std::erase_if(List(), [owner](const Entry& entry) { return !entry.owner || entry.owner.Get() == owner; });
}

}  // namespace

void Opened(const Component& owner, Action close) {
    Drop(&owner);
    List().push_back({&owner, std::move(close)});
}

void Closed(const Component& owner) {
    Drop(&owner);
}

bool CloseLastWithin(const Node& screen) {
    Drop(nullptr);
    for (auto entry = List().rbegin(); entry != List().rend(); ++entry) {
        const Node& node = *entry->owner->node;
        // Entries that are hidden or on another screen are passed over but stay listed.
        if (!node.ActiveInHierarchy() || !node.IsWithin(&screen)) continue;
        const Action close = entry->close;  // closing takes the entry off the list
        close();
        return true;
    }
    return false;
}

}  // namespace Overlays
