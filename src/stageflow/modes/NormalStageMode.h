// A stage of the speed or the item world: against the clock, for points and three medals.
#pragma once

#include "stageflow/modes/WorldStageMode.h"

class NormalStageMode : public WorldStageMode {
public:
    using WorldStageMode::WorldStageMode;

private:
    void ShowBars() override { ShowTimedBars(); }
    void SetUpBoard(const FrameData& picture) override;
    void Tick(float seconds) override;
    void ClearRoutine() override;
};
