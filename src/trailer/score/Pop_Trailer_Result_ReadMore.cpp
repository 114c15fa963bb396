/*
 * Takes over a score breakdown and lets the list draw its rows from it, below the trailer's total.
 */
#include "trailer/score/Pop_Trailer_Result_ReadMore.h"

#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_Trailer_Result_ReadMore);

void Pop_Trailer_Result_ReadMore::OnLoad() {
    scrollView->onReload.Add(
        this, [this](ListItem& row) { row.node->Get<UI_Node_FurniturePoint>()->SetContent(scoreList[row.Index()]); });
}

void Pop_Trailer_Result_ReadMore::OnOpen() {
    SoundMgr::Play("itemAppear");
}

void Pop_Trailer_Result_ReadMore::SetContent(const CalculateTrailerScore& calcScore, int carIndex) {
    const int yarnId = calcScore.CachedYarnId();
    // An id of 0 means no yarn, so the picture is hidden and no icon is looked up.
    yarnImage->SetActive(yarnId != 0);
    if (yarnId != 0) yarnImage->SetSprite(IconMgr::GetYarnIcon(yarnId));
    const auto trailer = UserInfo::userTrailerSystemData.GetTrailerdata(carIndex);
    // The stored score, not a sum of the lines below; 0 without a trailer.
    totalPointText->SetText(FormatValue(trailer ? trailer->lastScore : 0, "#,0"));

    // Replaced before Setup, because the reload handler indexes it by row.
    scoreList = calcScore.GetCalcScoreList();
    nothingScored->SetActive(scoreList.empty());
    scrollView->Setup(static_cast<int>(scoreList.size()));
}
