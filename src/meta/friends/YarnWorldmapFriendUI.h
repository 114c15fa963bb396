// One friend of Pop_FriendList: the main yarn under a name bubble. A tap opens the profile.
#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/friends/FriendPortrait.h"
#include "ui/widgets/YarnAvatar.h"

class YarnWorldmapFriendUI : public Component {
public:
    void SetData(const FriendData& friendData);
    void SetBubble(YarnAvatar::YarnBubble style, const std::string& text);

    Child<Node> bubbleGroup{this, "bubbleGroup"};
    Child<Button> btnDetails{this, "."};

private:
    Child<FriendPortrait> portrait{this, "portrait"};
    Child<Image> imgDetails{this, "bubbleGroup"};
    Child<Label> txtUsername{this, "txtUsername"};
};
