/*
 * Reads progress in the selected world by picking the value that belongs to its mode. Callers
 * count stages from 0 within the world; StageId adds the world's offset and FriendStage takes it
 * off again. LastStarted goes by the range of the global number instead, not by the selected
 * world.
 */
#include "lobby/map/WorldProgress.h"

#include "data/DataMgr.h"
#include "state/UserInfo.h"

bool WorldProgress::IsSpeedWorld() {
    return UserInfo::SelectedWorld() == World::Speed;
}

bool WorldProgress::IsLineWorld() {
    return UserInfo::SelectedWorld() == World::Line;
}

int WorldProgress::ChapterCount() {
    return static_cast<int>(DataMgr::tables.Structure(UserInfo::SelectedWorld()).stageCounts.size());
}

int WorldProgress::StageCount() {
    return UserInfo::StageModeReturn(DataMgr::PuzzleStageCount, DataMgr::ItemStageCount, DataMgr::LineStageCount);
}

int WorldProgress::StageId(int stage) {
    return stage + UserInfo::StageModeReturn(0, Define::itemStageStartIdx, Define::lineStageStartIdx);
}

int WorldProgress::Cleared() {
    return UserInfo::StageModeReturn(UserInfo::ClearedSpeedStage, UserInfo::CleardItemStage, UserInfo::CleardLineStage);
}

int& WorldProgress::PreviouslyCleared() {
    // Pointers are passed so that the chosen variable itself can be returned and written by the
    // caller.
    return *UserInfo::StageModeReturn(&UserInfo::PrevClearedSpeedStage, &UserInfo::PrevClearedItemStage,
                                      &UserInfo::PrevClearedLineStage);
}

int WorldProgress::PlayerStage() {
    // Before the first clear Cleared is -1, and the yarn stands on stage 0.
    return std::max(Cleared(), 0);
}

int WorldProgress::FriendStage(const FriendData& data) {
    return UserInfo::StageModeReturn(data.topStageId, data.topItemStageId, data.topLineStageId) - StageId(0);
}

int WorldProgress::Medals(int stage) {
    return IsLineWorld() ? 0 : UserInfo::GetStageMedal(StageId(stage));
}

int& WorldProgress::LastStarted(int stageId) {
    // The highest range is tested first, since the id of a line stage would pass the item test
    // too.
    if (stageId >= Define::lineStageStartIdx) return UserInfo::LineLastStage;
    return stageId >= Define::itemStageStartIdx ? UserInfo::ItemLastStage : UserInfo::PuzzleLastStage;
}
