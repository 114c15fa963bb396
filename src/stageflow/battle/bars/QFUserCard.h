// One other player on the top bar of the 20-player mode.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFUserCard : public Component {
public:
    void SetYarnIcon(Sprite icon) { imgYarnIcon->SetSprite(std::move(icon)); }
    // The mark of SetResult shows once the gauge is full.
    void SetProgress(float progress);
    void SetResult(bool isFailed) { imgResult->SetSprite(isFailed ? spriteFailed : spriteClear); }
    void SetRank(int rank) { txtRank->SetText(rank < 0 ? "" : std::to_string(rank)); }

private:
    void Configure(Attributes& attributes) override;
    void OnDisable() override { SetYarnIcon({}); }

    Child<Image> imgYarnIcon{this, "imgYarnIcon"};
    Child<Image> imgProgress{this, "imgProgress"};
    Child<Image> imgResult{this, "imgResult"};
    Child<Label> txtRank{this, "txtRank"};
    Sprite spriteClear;
    Sprite spriteFailed;
    Sprite spriteClearGauge;
    Sprite spriteNormalGauge;
};
