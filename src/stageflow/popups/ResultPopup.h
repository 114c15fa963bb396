// What the result popups of the single stages share: the banner, the goals' rows, the two counters and the gifts.
#pragma once

#include <functional>

#include "engine/animation/Particles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "stageflow/StageOutcome.h"
#include "ui/PopupBase.h"
#include "ui/SystemPopup.h"

class ResultPopup : public PopupBase {
public:
    using AnswerCallback = std::function<void(PopupBase*, SystemPopup::Answer)>;

    virtual void OnButtonOk() { Call(Answer, this, SystemPopup::Answer::Ok); }

    // The back key stands for OK, since nothing is left to do behind the popup.
    bool Close(bool esc) override;
    using PopupBase::Close;

    void SetDoubleReward();
    static void MedalAllClearSound();

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

    // Unless the player has bought the ads off, every so many plays bring an interstitial one.
    static void ShowAdIfDue(int playCount);
    static bool IsGift(int id);

    // Also empties the counters and the gifts.
    void ShowVerdict(bool cleared);
    void ShowGoals(const StageOutcome& outcome);
    void ShowCounters(int passPoint, int vorava);
    void AddGift(const ItemContent& gift);

    Child<Label> txtStageName{this, "txtStageName"};
    Child<Label> txtGetFuzzetPassPoint{this, "txtGetFuzzetPassPoint"};
    Child<Label> txtVorava{this, "txtVorava"};
    AnswerCallback Answer;

private:
    Child<Button> btnOk{this, "btnOk"};
    Child<Image> imgResult{this, "imgResult"};
    Child<Label> txtResult{this, "txtResult"};
    Child<Particles> confetti{this, "confetti"};
    Child<Label> txtRemainTime{this, "txtRemainTime"};
    Child<Label> txtGetPoint{this, "txtGetPoint"};
    Children<Node> imgHartCoins{this, "imgHartCoin"};
    Children<Particles> parHartCoins{this, "parHartCoin"};
    Child<Node> candyRewardPanel{this, "candyRewardPanel"};
    Children<Node> candyItemObjs{this, "candyItemObj"};
    Children<Image> candyImage{this, "candyImage"};
    Children<Label> candyCountText{this, "candyCountText"};
    Children<Label> candyNameText{this, "candyNameText"};  // what the gift is
    Sprite spriteClear, spriteFailed;
    int giftCount = 0;
};
