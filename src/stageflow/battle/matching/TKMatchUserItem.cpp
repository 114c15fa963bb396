/*
 * Fills one place with a player's avatar, taking a hidden one from the pool shared by all places
 * before asking IconMgr for another. The place remembers the last guid and character, so a
 * repeated player only has the bubble refreshed.
 */
#include "stageflow/battle/matching/TKMatchUserItem.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

REGISTER_COMPONENT(TKMatchUserItem);

namespace {

constexpr float kAvatarScale = 0.68f;  // small enough that a name stays clear of the row above

}  // namespace

void TKMatchUserItem::SetUserInfo(const PlayerEx* playerEx, bool appearAni) {
    // Null reads as the default message, with an empty guid and character 0. Both are stored at
    // the end, so a player who returns to an emptied place is treated as new.
    const OneMessage::Player& player = playerEx ? playerEx->player : OneMessage::Player::default_instance();
    imgWho->SetActive(false);
    rtfShadow->SetActive(playerEx != nullptr);
    if (!playerEx || player.characterid() != yarnID) {
        ReleaseAvatar();
        if (playerEx) TakeAvatar(player.characterid());
    }

    if (shownAvatar) {
        if (player.guid() != userGUID && appearAni) shownAvatar->skeleton->PlayThenLoop("03_open", "01_base");
        if (player.guid() != userGUID && !appearAni) shownAvatar->skeleton->SetAnimation("01_base", true);
        shownAvatar->SetBubble(player.ispass() ? YarnAvatar::BATTLEPASS : YarnAvatar::NORMAL, player.name());
    }
    userGUID = player.guid();
    yarnID = player.characterid();
}

void TKMatchUserItem::ReleaseAvatar() {
    if (!shownAvatar) return;
    shownAvatar->SetActive(false);
    // The exchange clears the place as it fills the pool, so no avatar belongs to both.
    yarnPool.push_back(std::exchange(shownAvatar, nullptr));
}

void TKMatchUserItem::TakeAvatar(int characterId) {
    const std::string name = fmt::format("yarn_{}", characterId);
    // A pooled avatar is known by its node's name, such as yarn_7 for character 7.
    const auto pooled = std::ranges::find_if(
        yarnPool, [&](const Ref<YarnAvatar>& avatar) { return avatar && avatar->node->name == name; });
    if (pooled == yarnPool.end()) {
        shownAvatar = IconMgr::GetYarnAvatar(characterId, rtfShadow);
    } else {
        shownAvatar = *pooled;
        // The avatar is copied out first, because erasing invalidates the iterator.
        yarnPool.erase(pooled);
        shownAvatar->node->SetParent(rtfShadow);
        shownAvatar->SetActive(true);
    }
    if (shownAvatar) shownAvatar->skeleton->SetScale(kAvatarScale);  // the name keeps its size
}

void TKMatchUserItem::ClearPool() {
    for (const Ref<YarnAvatar>& avatar : std::exchange(yarnPool, {})) {
        if (avatar) avatar->node->Destroy();
    }
}
