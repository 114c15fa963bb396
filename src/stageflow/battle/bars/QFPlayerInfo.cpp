#include "stageflow/battle/bars/QFPlayerInfo.h"

#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(QFPlayerInfo);

namespace {

constexpr int kStagesPerGradation = 5;

}  // namespace

void QFPlayerInfo::SetPlayerInfo(const Sprite& icon, const OneMessage::Player* player) {
    if (!icon) return SetActive(false);
    imgIconRect->SetSprite(IconMgr::GetGradation(std::max(UserInfo::stageIdx, 0) / kStagesPerGradation));
    imgIcon->SetSprite(icon);
    if (player) txtName->SetText(player->name());
    SetRank(-1);
}

void QFPlayerInfo::SetRank(int rankIndex) {
    for (int index = 0; index < ranks.size(); ++index) ranks[index]->SetActive(index == rankIndex);
}
