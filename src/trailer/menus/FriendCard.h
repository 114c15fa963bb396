// A friend as the trailer's screens show one: the main yarn in the frame of its rate, the name, the code and the last
// login.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

struct FriendData;

class FriendCard : public Component {
public:
    void Show(const FriendData& data);

private:
    Child<Image> yarnImage{this, "yarnImage"};
    Child<Image> yarnRateImage{this, "yarnRateImage"};
    Child<Label> userName{this, "userName"};
    Child<Label> userUuid{this, "userUuid"};
    Child<Label> lastDate{this, "lastDate"};
};
