/*
 * Shows a yarn on the map, by yarn id for the player or by friend data for a friend. The friend's
 * form builds on the other and adds the name bubble and the taps that open the profile. Each new
 * figure destroys the old avatar, so what was set on that one has to be set again.
 */
#include "lobby/map/WorldmapCharacter.h"

#include "meta/friends/Pop_FriendDetail.h"
#include "meta/friends/Pop_FriendList.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(WorldmapCharacter);

namespace {

constexpr float kFigureScale = 0.5f;

}  // namespace

void WorldmapCharacter::OnLoad() {
    SetCompany({});
    btnFriendList->onClick.Add(this, [this] {
        UIMgr::Instance->friendList->SetFriendList(overlapDatas);
        UIMgr::Instance->friendList->Open();
    });
}

void WorldmapCharacter::SetCharacter(int yarnId) {
    if (yarn) yarn->node->Destroy();
    yarn = IconMgr::GetYarnAvatar(yarnId, stand);
    // A friend stands smaller than the player, but a name is read at the same size on every figure.
    const float standing = node->Scale().x;
    // At a node scale of 0.8 the avatar gets 1.25, which cancels the node's scale for the name,
    // and the skeleton gets 0.5 * 0.8 = 0.4, which brings it back for the figure.
    yarn->SetScale(1 / standing);
    yarn->skeleton->SetScale(kFigureScale * standing);
    yarn->SetBubble(YarnAvatar::NONE, "");
    if (!isRevealed) SetRevealed(false);
}

void WorldmapCharacter::SetCharacter(const FriendData& data) {
    userData = data;
    SetCharacter(data.yarnId);
    yarn->SetBubble(FriendPortrait::OwnsPass(data) ? YarnAvatar::BATTLEPASS : YarnAvatar::NORMAL, data.nickname);

    // Captures a copy, because a tap may come after the caller's data is gone.
    const auto showProfile = [data] { Pop_FriendDetail::Present(data); };
    yarn->SetClick(showProfile);
    btnFigure->onClick.Set(this, showProfile);
    btnFigure->SetActive(true);
}

void WorldmapCharacter::SetCompany(std::vector<FriendData> friends) {
    overlapDatas = std::move(friends);
    btnFriendList->SetActive(!overlapDatas.empty());
}

void WorldmapCharacter::SetRevealed(bool revealed) {
    isRevealed = revealed;
    if (yarn) yarn->skeleton->SetTint(revealed ? Color::White() : Color::Clear());
}
