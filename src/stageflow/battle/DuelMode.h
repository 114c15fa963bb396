// One against one, on the same picture. Two of its lines carry an attack, which blinds the other player for a while.
#pragma once

#include "board/model/SpecialBlock.h"
#include "stageflow/battle/RaceMode.h"

class DuelMode : public RaceMode {
public:
    using RaceMode::RaceMode;

private:
    Reserves SetUpBars() override;
    void SetUpBattle() override;
    const char* CardsTemplate() const override { return "battle/CardsOfDuel"; }
    void PlaceBlocks() override;
    std::string Verdict(int place) const override;
    void OnRivalLine(int line) override;

    void Hit(SpecialBlock::Type attack);
    Routine HideNumbers();
    Routine HideGuide();
    void SetNumbersHidden(bool hidden);
    void SetGuideOff(bool off);

    Subscription disposNumberOff;
    Subscription disposGuideOff;
    Ref<Node> blindGuide;
};
