// The experience gauge of the yarn popup with its four potion buttons. Potions chosen here are only previewed.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "data/Define.h"
#include "data/YarnGrowth.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "ui/widgets/MultiButton.h"

class UserYarnData;

class YarnExpPanel : public Component {
public:
    // A potion has been chosen; with the level that the choice would reach.
    Event<int> onPreview;

    // Shows the yarn as it is, with no potion chosen. `yarn` is null when the player doesn't own it.
    void ResetExp(const YarnData& data, std::shared_ptr<const UserYarnData> yarn);

    int64_t ChosenExp() const { return tempAddExp; }
    // One entry for every button, also for those of which none is chosen.
    std::vector<ItemContent> ChosenPotions() const;

private:
    static constexpr int kButtons = Define::expPotionExp.size();

    void OnLoad() override;
    void ChoosePotion(int button);
    YarnGrowth::Progress Preview() const;
    void ShowPreview() const;
    Routine ClimbGauge();
    void Burst(float fill);

    Child<Image> expGauge{this, "expGauge"};
    Child<Label> levelText{this, "levelText"};
    Child<Label> expText{this, "expText"};
    Children<MultiButton> potionButton{this, "potionButton"};
    Children<Image> potionImages{this, "potionImage"};
    Children<Label> potionCountText{this, "potionCountText"};
    Children<Node> potionDisable{this, "potionDisable"};
    Children<Particles> psExpUp{this, "psExpUp"};

    std::shared_ptr<const UserYarnData> userYarnData;
    std::array<int, kButtons> potionIds{};
    std::array<int, kButtons> tempPotionUseCount{};
    int64_t tempAddExp = 0;
    float tempTotalRate = 0;        // the levels that the gauge has climbed so far
    std::deque<float> targetRates;  // where it has yet to burst, one for each potion
    int psExpUpIdx = 0;
    Subscription disposeGaugeAni;
};
