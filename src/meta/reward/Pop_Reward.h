// Shows what the player has just received: an item, several, a box that is opened by taps, or a chapter's reward.
// It asks nothing of the server.
//
// `isBg` darkens the screen behind it. `isSet` also adds the grant to the player's holdings, for callers that have not.
#pragma once

#include <vector>

#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class Grid;
class Label;
class QFRewardItem;
class Rig;

class Pop_Reward : public PopupBase {
public:
    Pop_Reward();

    void Open(const ItemContent& item, bool isBg, bool isSet, Action callback = {});
    void Open(const Repeated<ItemContent>& items, bool isBg, bool isSet, Action callback = {});
    void Open(const std::vector<ItemContent>& items, bool isBg, bool isSet, Action callback = {});
    // The reward of a line-world chapter, which is always added.
    void Open(const AddReward& reward, bool isBg);

private:
    // Taps are ignored in START, which is also the state while the box opens.
    enum class Box_State { NONE, START, LOOP, OPEN_DELAY, OPEN, OPEN_LOOP };

    void OnLoad() override;
    void OnClosing() override;

    void Begin(float height, bool isBg, Action callback);
    QFRewardItem& NextCell();
    void ShowPackage(const ItemContent& package);
    void ShowBox(const ItemContent& box, Rig& rig);
    Rig* BoxOf(int id) const;
    Routine Reveal();

    void ButtonEvent();
    void OpenBox();
    void SetStateAfter(float seconds, Box_State state);
    Routine AwaitState(float seconds, Box_State state);

    Child<Button> btn_Bg{this, "btn_Bg"};
    Child<Node> bgObj{this, "bgObj"};
    Child<Node> prizes{this, "prizes"};
    Child<Node> itemBackBack{this, "itemBackBack"};
    Child<Node> ItemParticle{this, "ItemParticle"};
    Child<Node> boxParticles{this, "boxParticles"};
    Child<Node> boxOpenParticles{this, "boxOpenParticles"};
    Child<Grid> itemGridRect;
    Child<Label> txt_reward;
    Child<QFRewardItem> copyRewardItem;
    Children<Rig> boxs;

    std::vector<Ref<QFRewardItem>> rewardItems;
    size_t usedCells = 0;
    Ref<Rig> selectBox;
    Box_State boxState = Box_State::NONE;
    bool isUnlimite = false;  // the box holds an unlimited item, which goes to the mailbox
    Subscription boxObservable;
};
