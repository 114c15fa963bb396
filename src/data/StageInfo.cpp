/*
 * Sorts stage numbers into kinds by range; each range includes its own start and excludes the next
 * one, and numbers from GrandprixStageId up match none.
 */
#include "data/StageInfo.h"

#include "data/Define.h"

bool StageInfo::IsNormalStage() const {
    return stageId < Define::bigStageStartIdx;
}

bool StageInfo::IsBigStage() const {
    return stageId >= Define::bigStageStartIdx && stageId < Define::itemStageStartIdx;
}

bool StageInfo::IsItemStage() const {
    return stageId >= Define::itemStageStartIdx && stageId < Define::lineStageStartIdx;
}

bool StageInfo::IsLineStage() const {
    return stageId >= Define::lineStageStartIdx && stageId < Define::GrandprixStageId;
}
