// The result of a built-in stage or of a grand prix winner: the goals with their medals, and what the clear has paid.
#pragma once

#include <optional>

#include "stageflow/popups/ResultPopup.h"

class Pop_SingleResult : public ResultPopup {
public:
    // Without a reply the stage counts as failed. `adReward` says that an ad has doubled the rewards.
    void Open(const StageOutcome& outcome, const OneMessage::StageClear* reply, bool adReward, AnswerCallback answer);
    void Open(const StageOutcome& outcome, const OneMessage::CustomStageClear* reply, bool adReward,
              AnswerCallback answer);

    // A reward box is opened first.
    void OnButtonOk() override;

private:
    void Configure(Attributes& attributes) override;
    void OnClosing() override;

    template <class Reply>
    void Show(const StageOutcome& outcome, const Reply* reply, bool adReward);
    void ShowRows(const StageOutcome& outcome);
    void ShowMedals(const StageOutcome& outcome);
    Routine PinMedals(int count);
    void ShowRewards(int passPoint, const Repeated<ItemContent>& items);
    void ShowBox(const ItemContent& box);

    Child<Image> imgPicture{this, "imgPicture"};
    // For the time, the heart coins and the score.
    Children<Image> icMedals{this, "icMedal"};
    Children<Node> medalChecks{this, "medalCheck"};
    Children<Image> bars{this, "goalRow"};
    Children<Node> objMedals{this, "objMedal"};
    Child<Node> medalSummary{this, "medalSummary"};
    Child<Node> playTime{this, "playTime"};
    Child<Node> objMaxCombo{this, "objMaxCombo"};
    Child<Label> txtPlayTime{this, "txtPlayTime"};
    Child<Label> txtMaxCombo{this, "txtMaxCombo"};
    Child<Node> boxPos{this, "boxPos"};
    Sprite medalOn, medalOff;
    Color barOn, barOff;
    std::optional<ItemContent> boxContent;  // until it is opened
};
