// A yarn that stands on a stage of the world map: the player's own, or a friend's. It also stands for the other
// friends on that stage, whom a small button lists.
#pragma once

#include "state/account/FriendData.h"
#include "ui/widgets/YarnAvatar.h"

class WorldmapCharacter : public Component {
public:
    std::optional<FriendData> userData;
    std::vector<FriendData> overlapDatas;
    Ref<YarnAvatar> yarn;
    Child<Button> btnFriendList{this, "btnFriendList"};

    void SetCharacter(int yarnId);
    void SetCharacter(const FriendData& data);
    void SetCompany(std::vector<FriendData> friends);
    // A new player's yarn is transparent until a tutorial presents it; a new figure keeps what the last one was.
    void SetRevealed(bool revealed);

private:
    void OnLoad() override;

    bool isRevealed = true;
    Child<Node> stand{this, "stand"};
    Child<Button> btnFigure{this, "btnFigure"};  // a friend's only: the player's yarn lets taps through to the stages
};
