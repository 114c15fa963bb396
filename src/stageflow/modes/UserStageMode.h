// Another player's stage. It is played like one of the speed world, but from its first frame on.
#pragma once

#include "stageflow/modes/SingleStageMode.h"

class UserStageMode : public SingleStageMode {
public:
    using SingleStageMode::SingleStageMode;

private:
    Reserves SetUpBars() override;
    void SetUpBoard(const FrameData& picture) override;
    void Tick(float seconds) override;
    void ClearRoutine() override;
};
