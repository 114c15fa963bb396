// Tells the world map's recycling list how long it is, and fills its cells with chapters.
#pragma once

#include "ui/lists/InfiniteScroll.h"

class Worldmap_InfiniteScroll : public Component, public IInfiniteScrollSetup {
public:
    int max = 0;  // the chapters of the selected world, and the filler above them

    void Setting();
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, Node* cell) override;

private:
    void OnLoad() override;

    Child<InfiniteScroll> infiniteScroll{this, "."};
};
