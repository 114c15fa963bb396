/*
 * Fills one player's card and switches it to a faded state when they leave.
 */
#include "stageflow/battle/bars/QFPlayerInfo.h"

#include "data/DataMgr.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(QFPlayerInfo);

namespace {

constexpr int kStagesPerGradation = 5;
constexpr float kLeftAlpha = 0.4f;

}  // namespace

void QFPlayerInfo::SetPlayerInfo(const Sprite& icon, const OneMessage::Player* player) {
    if (!icon) return SetActive(false);
    // The background follows the local user's stage, five stages to a step: stage 12 gives 2, and
    // a negative stage counts as 0.
    imgIconRect->SetSprite(IconMgr::GetGradation(std::max(UserInfo::stageIdx, 0) / kStagesPerGradation));
    imgIcon->SetSprite(icon);
    if (player) txtName->SetText(player->name());
    SetRank(-1);
}

void QFPlayerInfo::SetRemainLineCount(int count) {
    // A count that arrives after the player left must not overwrite the notice.
    if (!hasLeft) txtRemainLineCount->SetText(std::to_string(count));
}

void QFPlayerInfo::ShowLeft() {
    hasLeft = true;
    txtRemainLineCount->SetText(DataMgr::GetString("_versus_left"));
    imgIcon->color = imgIcon->color.WithAlpha(kLeftAlpha);
    imgIconRect->color = imgIconRect->color.WithAlpha(kLeftAlpha);
}

void QFPlayerInfo::SetRank(int rankIndex) {
    // Each badge is switched on or off, so -1 clears them all.
    for (int index = 0; index < ranks.size(); ++index) ranks[index]->SetActive(index == rankIndex);
}
