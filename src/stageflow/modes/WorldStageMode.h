// A built-in stage of any world: it counts toward the ads, carries the banner, and may bring a lesson.
#pragma once

#include "stageflow/modes/SingleStageMode.h"

class WorldStageMode : public SingleStageMode {
public:
    explicit WorldStageMode(Panel_Game& panel);

    Reserves SetUpBars() final;

protected:
    virtual void ShowBars() = 0;
    bool HasLesson() const final { return lessonDue; }
    // Once the board is ready.
    void BeginLesson();
    void ReportClear(const StageOutcome& outcome, int medal);

    const int stage;

private:
    const bool lessonDue;
};
