/*
 * Fills a winner's cell and opens the stage's ready popup when the cell is clicked.
 */
#include "userstage/gallery/GrandPrixNode.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "userstage/StageTexts.h"

REGISTER_COMPONENT(GrandPrixNode);

void GrandPrixNode::OnLoad() {
    Button::OnLoad();
    onClick.Add(this, [this] { thumbnail->OpenReadyPopup(true); });
}

void GrandPrixNode::SetUp(int place, const std::shared_ptr<GalleryItem>& item) {
    // With 3 crowns, place 1 lights the second crown and place 3 shows the rank text, counted from
    // 1 as 4.
    for (int i = 0; i < crowns.size(); ++i) crowns[i]->SetActive(i == place);
    txtRank->SetActive(place >= crowns.size());
    txtRank->SetText(Format(DataMgr::GetString("_grandprix_place"), place + 1));
    for (int i = 0; i < imgMedals.size(); ++i) imgMedals[i]->SetActive(i < item->MedalCount());
    txtTile->SetText(item->name);
    txtName->SetText(StageTexts::Author(item->userName));
    thumbnail->Show(item);
}
