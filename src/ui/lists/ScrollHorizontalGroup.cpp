/*
 * Collects the cells below the row once on load, then shows, fills or hides them on each reload.
 */
#include "ui/lists/ScrollHorizontalGroup.h"

REGISTER_COMPONENT(ScrollHorizontalGroup);

void ScrollHorizontalGroup::OnLoad() {
    node->Visit([this](Node& below) {
        if (below.Get<IScrollGroupItem>()) groupItems.emplace_back(&below);
    });
}

void ScrollHorizontalGroup::Reload(ListView* list, int row) {
    ListItem::Reload(list, row);
    // Row 2 of a group of 3 cells starts at index 6.
    int cellIndex = row * ItemCount();
    for (Node* holder : groupItems) {
        auto* cell = holder->Get<IScrollGroupItem>();
        const bool used = cell->CompareActive(cellIndex);
        holder->SetActive(used);
        if (used) cell->SetItem(cellIndex);
        ++cellIndex;
    }
}
