// Lets the player choose the friend to visit.
#pragma once

#include "engine/widgets/ListView.h"
#include "ui/PopupBase.h"

// Made by name through PopupBase::Create, with a callback that receives the instance, where a
// caller can set onVisit to be given the index of a friend.
class Pop_Friend_Trailer : public PopupBase {
public:
    static void Create(std::function<void(Pop_Friend_Trailer*)> instanceCall) {
        PopupBase::Create("Pop_Friend_Trailer", std::move(instanceCall));
    }

    std::function<void(int friendIndex)> onVisit;

private:
    void OnOpen() override;

    Child<ListView> scrollView{this, "scrollView"};
    Child<Node> noFriends{this, "noFriends"};
};
