/*
 * Draws a placement cell in one of two forms over the same widgets. ShowFurniture and ShowYarn
 * each set the mask, the values and the favorability icon explicitly, so a cell can pass from one
 * form to the other. For a yarn, the note decides between the mask with its text and the score
 * values.
 */
#include "trailer/menus/UI_Node_PlaceItem.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/trailer/CalculateTrailerScore.h"
#include "state/trailer/UserFurnitureData.h"
#include "state/yarn/UserYarnData.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Node_PlaceItem);

void UI_Node_PlaceItem::ShowFurniture(const UserFurnitureData& furniture) {
    node->name = fmt::format("item_{}", furniture.ID());
    mask->SetActive(false);
    values->SetActive(true);
    favorabilityIcon->SetActive(false);
    itemImage->SetSprite(IconMgr::GetFunritureIconImg(furniture.ID(), furniture.SetID()));
    rateImage->SetSprite(IconMgr::GetTrailerRateIcon(furniture.Rate()));

    topValueIcon->SetSprite("trailer/size");
    topValueText->SetText(fmt::format("{0}x{1}", furniture.Size().x, furniture.Size().y));
    bottomValueIcon->SetSprite("trailer/point");
    bottomValueText->SetText(std::to_string(furniture.Point()));
    // Free pieces over the total, as 2/5; with none free, the text of _place_done stands instead.
    countText->SetText(furniture.CurrentCount() > 0
                           ? fmt::format("{0}/{1}", furniture.CurrentCount(), furniture.TotalCount())
                           : DataMgr::GetString("_place_done"));
}

void UI_Node_PlaceItem::ShowYarn(const UserYarnData& yarn, int placeYarnScore, const std::string& useNote) {
    node->name = fmt::format("item_{}", yarn.ID());
    mask->SetActive(!useNote.empty());
    maskText->SetText(useNote);
    values->SetActive(useNote.empty());
    favorabilityIcon->SetActive(true);
    favorabilityText->SetText(std::to_string(yarn.favorability));
    itemImage->SetSprite(IconMgr::GetYarnIcon(yarn.ID()));
    rateImage->SetSprite(IconMgr::GetTrailerRateIcon(yarn.Rate()));
    countText->SetText(fmt::format("x{0}", yarn.count));

    topValueIcon->SetSprite(IconMgr::GetKindsColorIcon(yarn.Kinds()));
    topValueText->SetText(
        DataMgr::GetString(fmt::format("_yarn_kinds_{0}", TKUtility::YarnKindsToIndex(yarn.Kinds()))));

    constexpr std::array kScoreIcons{"trailer/score_down", "trailer/score_same", "trailer/score_up"};
    const int sign = CalculateTrailerScore::ScoreSign(placeYarnScore, yarn.TrailerScore);
    // The sign has to be -1, 0 or 1: -1 picks the down icon at index 0, 1 picks the up icon at
    // index 2, and at() throws for anything else.
    bottomValueIcon->SetSprite(kScoreIcons.at(sign + 1));
    bottomValueText->SetText(DataMgr::GetString(sign == 0 ? "_none_change" : "_common_score"));
}
