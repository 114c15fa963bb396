/*
 * Fills one row of the ranking from a record, or hides it when there is none. Each call sets every
 * part of a shown row again, so a row can pass from one player to another without keeping traces.
 */
#include "stageflow/battle/results/TKRoundRankItem.h"

#include "data/DataMgr.h"
#include "stageflow/battle/results/RoundRankInfo.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(TKRoundRankItem);

void TKRoundRankItem::Configure(Attributes& attributes) {
    ReadSprite(attributes, "otherBar", otherBar);
    ReadSprite(attributes, "ownBar", ownBar);
}

void TKRoundRankItem::Replace(const RoundRankInfo* info) {
    imgBarGound->SetActive(info != nullptr);
    if (!info) return;

    // With three crowns, rank 2 shows the second crown and hides the number; rank 4 shows no crown
    // and the number instead.
    for (int index = 0; index < crowns.size(); ++index) crowns[index]->SetActive(info->rank == index + 1);
    txtRank->SetActive(info->rank > crowns.size());
    txtRank->SetText(std::to_string(info->rank));

    const YarnData* yarn = DataMgr::GetYarnData(info->yarnId);
    imgIcon->SetSprite(IconMgr::GetYarnIcon(info->yarnId));
    imgIconGround->SetSprite(IconMgr::GetBigRateIcon(yarn ? static_cast<int>(yarn->rate) : 0));
    imgFuzzetPassRect->SetActive(info->isPass);
    txtName->SetText(info->name);

    const bool isOwn = info->uuid == UserInfo::Uuid();
    imgIcon->material = imgIconGround->material = Material::GreyIf(info->isFailed);
    // The icon of a failed player is grey in any row, but the bar of the player's own row keeps
    // its colour.
    imgBarGound->material = Material::GreyIf(info->isFailed && !isOwn);
    imgBarGound->SetSprite(isOwn ? ownBar : otherBar);
}
