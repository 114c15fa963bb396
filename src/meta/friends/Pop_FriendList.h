// The friends who stand on one stage of the world map. Fill it, then open it.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "foundation/ComponentPool.h"
#include "meta/friends/YarnWorldmapFriendUI.h"
#include "ui/PopupBase.h"

class Pop_FriendList : public PopupBase {
public:
    // Adds to those shown; closing takes them all away.
    void SetFriendList(const std::vector<FriendData>& datas);

private:
    void OnLoad() override;
    void OnClosing() override;
    void CheckYarnNode();

    Child<YarnWorldmapFriendUI> yarnNodePrefab{this, "yarnNodePrefab"};
    Child<ScrollView> scrollview{this, "scrollview"};

    ComponentPool<YarnWorldmapFriendUI> yarnNodePool;
    std::vector<Ref<YarnWorldmapFriendUI>> activeNodes;
};
