// The season pass: the level that the month's play has reached, and the two tracks of rewards to claim in order.
#pragma once

#include "meta/pass/PassRewardItem.h"
#include "ui/PopupBase.h"

class Pop_BattlePass : public PopupBase {
public:
    static void Create(std::function<void(Pop_BattlePass*)> instanceCall = {}) {
        PopupBase::Create("Pop_BattlePassReward", std::move(instanceCall));
    }

    void GetReward(int rewardIndex, bool isFree);

private:
    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override;

    void ShowSeason();
    void TimerUpdate();
    void PassInfoRefresh();
    void GotoCurrentRate();
    void CheckNewReward();
    void GaugeUpdate();

    Child<Label> seasonText{this, "seasonText"};
    Child<Label> seasonTimerText{this, "seasonTimerText"};
    Child<Label> pointText{this, "pointText"};
    Child<Label> currentRankText{this, "currentRankText"};
    Child<Image> pointGauge{this, "pointGauge"};
    Child<Node> passGauge{this, "passGauge"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<Button> closeBtn{this, "closeBtn"};
    Child<Node> inputLock{this, "inputLock"};
    Child<Node> shopHint{this, "shopHint"};
    Child<Node> ownedHint{this, "ownedHint"};

    int shownSeason = 0;
    int64_t seasonEndTime = 0;  // in server milliseconds
    Subscription timer;
};
