// The result of another player's stage. From each goal that was met two trails fly to the counters, which step up
// with every arrival until they show what the clear has paid.
#pragma once

#include <vector>

#include "stageflow/popups/ResultPopup.h"

class Pop_CustomResult : public ResultPopup {
public:
    // Without a reply the stage counts as failed.
    void Open(const OneMessage::CustomStageClear* reply, const OneMessage::CustomStageDetail& stageDetail,
              const StageOutcome& outcome, AnswerCallback answer);

    void OnButtonOk() override;

private:
    void ShowChecks(const StageOutcome& outcome);
    void TakeRewards(const OneMessage::CustomStageClear& reply);
    Routine FlyAll();
    Routine FlyFrom(Vec2 start);

    Children<Node> imgChecks{this, "medalCheck"};  // for the time, the heart coins and the score
    Child<Node> rectPass{this, "rectPass"};
    Child<Node> rectVorava{this, "rectVorava"};
    Children<Particles> parChecksTrail{this, "parChecksTrail"};
    Children<Particles> parChecks{this, "parCheck"};
    Subscription activeFlight;
    std::vector<Ref<Node>> fxRectQueue;
    int totalPassPoint = 0;
    int totalVorava = 0;
};
