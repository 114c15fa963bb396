/*
 * Sizes the map's recycling list to the chapters plus one filler cell, and fills or hides a cell
 * whenever the list gives it a new index.
 */
#include "lobby/map/Worldmap_InfiniteScroll.h"

#include "lobby/map/MapGroup.h"
#include "lobby/map/WorldProgress.h"

REGISTER_COMPONENT(Worldmap_InfiniteScroll);

void Worldmap_InfiniteScroll::OnLoad() {
    infiniteScroll->onUpdateItem.Add(this, &Worldmap_InfiniteScroll::OnUpdateItem);
}

void Worldmap_InfiniteScroll::Setting() {
    max = WorldProgress::ChapterCount() + 1;
}

void Worldmap_InfiniteScroll::OnPostSetupItems() {
    node->SetHeight(infiniteScroll->itemScale() * max);
}

void Worldmap_InfiniteScroll::OnUpdateItem(int itemCount, Node* cell) {
    // With 5 chapters max is 6: cells 0 to 5 are shown, -1 and 6 are hidden.
    const bool exists = itemCount >= 0 && itemCount < max;
    cell->SetActive(exists);
    if (exists) cell->Get<MapGroup>()->UpdateItem(itemCount);
}
