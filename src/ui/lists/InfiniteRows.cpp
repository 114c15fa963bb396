/*
 * Passes a row count to the scroll and answers its calls, hiding cells whose number lies outside
 * the data and having the rest filled.
 */
#include "ui/lists/InfiniteRows.h"

#include "engine/widgets/ScrollView.h"

void InfiniteRows::OnLoad() {
    infiniteScroll->onUpdateItem.Add(this, &InfiniteRows::OnUpdateItem);
}

void InfiniteRows::ShowRows(int count) {
    // Setting calls back into this object, so max must be current first.
    max = count;
    infiniteScroll->Setting(max);
}

// Cells keep their places until the next ShowRows.
void InfiniteRows::Rewind() {
    node->GetInParents<ScrollView>()->StopMovement();
    node->SetY(0);
    infiniteScroll->diffPreFramePosition = 0;
    infiniteScroll->currentItemNo = 0;
}

void InfiniteRows::OnPostSetupItems() {
    node->SetHeight(infiniteScroll->itemScale() * max + 2 * infiniteScroll->space);
}

void InfiniteRows::OnUpdateItem(int itemCount, Node* cell) {
    cell->SetActive(itemCount >= 0 && itemCount < max);
    if (cell->ActiveSelf()) FillRow(itemCount, *cell);
}
