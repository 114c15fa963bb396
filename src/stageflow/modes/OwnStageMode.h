// A stage that the player has made, tried out in the editor or opened from the player's own gallery: no clock, no
// items, and nothing to report.
#pragma once

#include "stageflow/modes/SingleStageMode.h"

class OwnStageMode : public SingleStageMode {
public:
    using SingleStageMode::SingleStageMode;

private:
    Reserves SetUpBars() override;
    void SetUpBoard(const FrameData& picture) override;
    void ClearRoutine() override;
};
