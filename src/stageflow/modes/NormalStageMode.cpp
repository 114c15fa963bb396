/*
 * Sets the stage name, then the timed board, then the lesson, and feeds each frame's time to the
 * panel's clock. A clear is scored first, and the medals are counted from that outcome.
 */
#include "stageflow/modes/NormalStageMode.h"

#include "data/DataMgr.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/StageLabels.h"
#include "stageflow/bars/PlayBars.h"

void NormalStageMode::SetUpBoard(const FrameData& picture) {
    bars.bottomUI_Basic->SetStageName(StageLabels::Title(stage), DataMgr::GetStageName(stage));
    SetUpTimedBoard(picture);
    BeginLesson();
}

void NormalStageMode::Tick(float seconds) {
    panel.clock.Pass(seconds);
}

void NormalStageMode::ClearRoutine() {
    const StageOutcome outcome = ScoreClear();
    ReportClear(outcome, outcome.MedalCount());
}
