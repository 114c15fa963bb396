#include "lobby/map/WorldmapCharacter.h"

#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(WorldmapCharacter);

namespace {

constexpr float kFigureScale = 0.5f;

}  // namespace

void WorldmapCharacter::OnLoad() {
    SetCompany({});
}

void WorldmapCharacter::SetCharacter(int yarnId) {
    if (yarn) yarn->node->Destroy();
    yarn = IconMgr::GetYarnAvatar(yarnId, stand);
    yarn->skeleton->SetScale(kFigureScale);
    yarn->SetBubble(YarnAvatar::NONE, "");
}

void WorldmapCharacter::SetCharacter(const FriendData& data) {
    userData = data;
    SetCharacter(data.yarnId);
    const bool ownsPass = data.seasonpass == UserInfo::seasonInfo().seasonid();
    yarn->SetBubble(ownsPass ? YarnAvatar::BATTLEPASS : YarnAvatar::NORMAL, data.nickname);
}

void WorldmapCharacter::SetCompany(std::vector<FriendData> friends) {
    overlapDatas = std::move(friends);
    btnFriendList->SetActive(!overlapDatas.empty());
}

void WorldmapCharacter::SetRevealed(bool revealed) {
    yarn->skeleton->SetTint(revealed ? Color::White() : Color::Clear());
}
