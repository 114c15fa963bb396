/*
 * Turns a stage's total index into the number and title that players see.
 */
#include "stageflow/StageLabels.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"

int StageLabels::Number(int stageTotalIdx) {
    // Special stages are numbered from their own start. For the others, an index n below
    // itemStageStartIdx and one n past it both give n + 1.
    if (StageLibrary::IsBigStage(stageTotalIdx)) return stageTotalIdx - Define::bigStageStartIdx + 1;
    return stageTotalIdx % Define::itemStageStartIdx + 1;
}

std::string StageLabels::Title(int stageTotalIdx) {
    const char* kind = StageLibrary::IsBigStage(stageTotalIdx) ? "_stage_special" : "_stage_normal";
    return Format("{0} {1}", DataMgr::GetString(kind), Number(stageTotalIdx));
}
