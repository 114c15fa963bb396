/*
 * Fills one winner's row with title and author, adding the picture only where the row has one.
 */
#include "userstage/gallery/GrandprixRankNode.h"

#include "userstage/StageTexts.h"

REGISTER_COMPONENT(GrandprixRankNode);

void GrandprixRankNode::SetRankData(const std::shared_ptr<GalleryItem>& item) {
    txtTitle->SetText(item->name);
    txtMaker->SetText(StageTexts::Author(item->userName));
    if (thumbnail) thumbnail->Show(item);
}
