/*
 * Sorts a borrowed list of stages and spreads it over rows of clickable cells.
 */
#include "userstage/gallery/GalleryGrid.h"

REGISTER_COMPONENT(GalleryGrid);

namespace {

constexpr int kCellsPerRow = 4;

}  // namespace

void GalleryGrid::OnLoad() {
    sortDropdown->onValueChanged.Add(this, [this] {
        if (items) SetUp(*items);
    });
}

void GalleryGrid::SetUp(GalleryItem::List& list) {
    items = &list;
    sortDropdown->Sort(list, true);
    for (const ScrollHorizontalGroup* row : scrollView->Items<ScrollHorizontalGroup>()) {
        row->SetUpItems<GalleryNode>([this](GalleryNode* cell) {
            cell->SetGalleryNodes(*items);
            // Set, not Add, as SetUp runs again on each new sort order.
            cell->onClick.Set(this, [this, cell] { onButtonUp.Raise(*cell->thumbnail); });
        });
    }
    Refresh();
}

void GalleryGrid::Refresh() {
    if (!items) return;
    // Rounds up: 9 stages give (9 + 3) / 4 = 3 rows, none give 0.
    scrollView->Setup((static_cast<int>(items->size()) + kCellsPerRow - 1) / kCellsPerRow);
    emptyNote->SetActive(items->empty());
}
