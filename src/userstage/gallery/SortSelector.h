#pragma once
// The drop-down that chooses the order of a list of stages.

#include "state/gallery/GalleryItem.h"
#include "ui/widgets/C2DropDown.h"

class SortSelector : public C2DropDown {
public:
    void Sort(GalleryItem::List& items, bool bestPriority) const;

private:
    void OnLoad() override;
};
