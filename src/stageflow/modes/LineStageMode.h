// A stage of the line world: free paths and no countdown. The time taken is its result, and a stage that was
// interrupted is resumed.
#pragma once

#include "stageflow/modes/WorldStageMode.h"

class LineStageMode : public WorldStageMode {
public:
    using WorldStageMode::WorldStageMode;

private:
    void ShowBars() override;
    void SetUpBoard(const FrameData& picture) override;
    void Tick(float seconds) override;
    void ClearRoutine() override;
    void OnAbandoned(bool retry) override;

    void ReopenIfComplete();
};
