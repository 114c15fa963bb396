// The ranking after a round of the 20-player mode; after the last, with a podium.
#pragma once

#include <vector>

#include "engine/animation/Particles.h"
#include "stageflow/battle/results/RoundRankInfo.h"
#include "stageflow/battle/results/TKRoundRankItem.h"
#include "ui/PopupBase.h"
#include "ui/lists/C2ScrollRect.h"

class Pop_RoundRank : public PopupBase {
public:
    static void Create(std::function<void(Pop_RoundRank*)> instanceCall);

    // Set backButtonClose first: without it the popup says that the battle goes on, and has no button.
    void SetRank(int roundIdx, const RoundRankInfo& myRankInfo, std::vector<RoundRankInfo> rankInfos);

private:
    void OnLoad() override;
    void Draw(const std::vector<int>& viewItems);
    void FillPodium();
    Routine TakePlace(int place, RoundRankInfo info);
    Routine CheerOwnRow();

    Child<Node> card{this, "card"};
    Child<Node> phaseGroup{this, "phaseGroup"};
    Children<Node> rtfRankPos{this, "rtfRankPos"};
    Child<Particles> effectYarnGen_1st{this, "effectYarnGen_1st"};
    Child<Particles> effect_1st{this, "effect_1st"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtResult{this, "txtResult"};
    Child<Node> txtDescript{this, "txtDescript"};
    Child<Button> btnNext{this, "btnNext"};
    Child<C2ScrollRect> scrollRank{this, "scrollRank"};
    Children<TKRoundRankItem> tKRoundRankItems{this, "rankItem"};
    Child<Particles> myRankEffect{this, "myRankEffect"};

    std::vector<RoundRankInfo> items;
};
