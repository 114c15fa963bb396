// A special stage: a large picture without a clock or a score, which is resumed where it was left.
#pragma once

#include "stageflow/modes/WorldStageMode.h"

class SpecialStageMode : public WorldStageMode {
public:
    using WorldStageMode::WorldStageMode;

private:
    void ShowBars() override;
    void SetUpBoard(const FrameData& picture) override;
    void Tick(float seconds) override;
    void ClearRoutine() override;

    void Resume();
    void SaveFreshState();
};
