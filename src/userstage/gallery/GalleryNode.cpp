/*
 * Fills a list cell with one stage and picks its badges from season and report state.
 */
#include "userstage/gallery/GalleryNode.h"

#include "data/DataMgr.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(GalleryNode);

void GalleryNode::SetItem(int index) {
    const auto& item = gallerys->at(index);
    imgRound->SetActive(item->IsGrandprix());
    imgRoundGray->SetActive(!item->IsGrandprix() && item->season == UserInfo::grandprixId());

    // A report value at the limit shows the warning, a negative one the out mark, anything between
    // the likes.
    const bool isPaused = item->report >= DataMgr::RuleData.galleryWarningLimit;
    imgWarning->SetActive(isPaused);
    imgOut->SetActive(item->report < 0);
    likes->SetActive(!isPaused && item->report >= 0);
    likeMedtal->SetActive(item->IsGrandprix());
    txtLikeCount->SetText(std::to_string(item->like));

    txtName->SetText(item->name);
    thumbnail->Show(item);
}
