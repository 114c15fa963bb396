/*
 * Shows one extension step, which is the row's place in the list, against the trailer's extension
 * count and best score. The flags worked out from these drive the button, the marks and the texts
 * together, so they can't disagree.
 */
#include "trailer/score/UI_Node_TrailerExtends.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerUtility.h"
#include "engine/text/Format.h"
#include "state/trailer/UserTrailerData.h"

REGISTER_COMPONENT(UI_Node_TrailerExtends);

void UI_Node_TrailerExtends::SetContent(const UserTrailerData& trailer) {
    const int step = Index();
    const Vec2i size = TrailerUtility::ExtendCountToSize(step + 1);
    nodeTitleText->SetKey(fmt::format("_trailer_extend_{}", step));
    nodeDescText->SetText(fmt::format("{} {}x{}", DataMgr::GetString("_trailer_extend_size"), size.x, size.y));
    // Flipped when this step keeps the height and so adds to the width only: 3x2 to 4x2 flips the
    // icon, 4x2 to 4x3 doesn't.
    extendIcon->flipX = size.y == TrailerUtility::ExtendCountToSize(step).y;

    const int need = Define::Trailer_Extend_NeedPoints.at(step);
    // With an extendCount of 2, steps 0 and 1 are bought, step 2 is for sale once bestScore
    // reaches its need, and step 3 waits for step 2 even if its own score is reached.
    const bool isBought = step < trailer.extendCount;
    const bool isLocked = !isBought && trailer.bestScore < need;
    const bool isForSale = !isLocked && step == trailer.extendCount;
    extendBtn->SetInteractable(isForSale);
    completedObj->SetActive(isBought);
    rockObj->SetActive(!isBought && !isForSale);
    roectIcon->SetActive(isLocked);
    gaugeImage->material = Material::GreyIf(isLocked);

    if (isLocked) {
        pointText->SetKey("_not_attainment_score");
        lockText->SetText(Format(DataMgr::GetString("_trailer_need_point"), need));
    } else if (isBought || isForSale) {
        pointText->SetKey(isBought ? "_buy_complete" : "_buy_possible");
    } else {
        pointText->SetKey("_attainment");
        lockText->SetKey("_trailer_need_prev_extend");
    }
}
