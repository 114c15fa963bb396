/*
 * Offers the sort orders by their localised names and sorts a list by the chosen one.
 */
#include "userstage/gallery/SortSelector.h"

#include "data/DataMgr.h"

REGISTER_COMPONENT(SortSelector);

void SortSelector::OnLoad() {
    C2DropDown::OnLoad();
    std::vector<std::string> texts;
    // The order must match GalleryItem::SortingType, since Sort casts the chosen index to it.
    for (const char* key : {"_sortingtype_last", "_sortingtype_like", "_sortingtype_difficulty", "_sortingtype_size"}) {
        texts.push_back(DataMgr::GetString(key));
    }
    SetOptions(texts);
    SetValue(0);
}

void SortSelector::Sort(GalleryItem::List& items, bool bestPriority) const {
    GalleryItem::Sort(items, static_cast<GalleryItem::SortingType>(Value()), bestPriority);
}
