#pragma once
// One player's stages, four to a row, with the selector that sorts them.

#include "engine/widgets/ListView.h"
#include "userstage/gallery/GalleryNode.h"
#include "userstage/gallery/SortSelector.h"

class GalleryGrid : public Component {
public:
    Event<const Thumbnail&> onButtonUp;

    // Sorts the list in place. It must outlive the grid.
    void SetUp(GalleryItem::List& list);
    void Refresh();

private:
    void OnLoad() override;

    Child<ListView> scrollView{this, "scrollView"};
    Child<SortSelector> sortDropdown{this, "sortDropdown"};
    Child<Node> emptyNote{this, "emptyNote"};

    GalleryItem::List* items = nullptr;
};
