// One place in the waiting room: a player's yarn with the name in its bubble.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Child.h"

class YarnAvatar;
struct PlayerEx;

class TKMatchUserItem : public Component {
public:
    // Null empties the place.
    void SetUserInfo(const PlayerEx* playerEx, bool appearAni);
    static void ClearPool();

private:
    void ReleaseAvatar();
    void TakeAvatar(int characterId);

    // Hidden avatars, which any place may take.
    static inline std::vector<Ref<YarnAvatar>> yarnPool;

    Child<Node> imgWho{this, "imgWho"};
    Child<Node> rtfShadow{this, "rtfShadow"};
    Ref<YarnAvatar> shownAvatar;
    std::string userGUID;
    int yarnID = 0;
};
