// The clear of a built-in stage.
#pragma once

#include "stageflow/clear/ReportedClearFlow.h"

// Carries a stage number through the reported clear: it goes into the report, the booking, the
// picture and the ad claim.
class WorldClearFlow : public ReportedClearFlow {
public:
    WorldClearFlow(Panel_Game& panel, const StageOutcome& outcome, int stage)
        : ReportedClearFlow(panel, outcome), stage(stage) {}

    void Report(int medal);

private:
    void OnAccepted() override;
    bool MayDoubleRewards() const override;
    // Depends on the kept reply, which is filled just before OnAccepted is called.
    bool PaidItems() const override { return !reply.stageclear().item().empty(); }
    OneMessage::Type ClaimAdReward() const override;
    void OpenResult(ResultPopup::AnswerCallback answer) override;

    static void Book(int stage, const OneMessage::StageClear& clear);

    const int stage;
};
