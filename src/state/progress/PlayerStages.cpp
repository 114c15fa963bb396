/*
 * Keeps one result per stage, keyed by global stage number, and derives the rest from it: cleared
 * counts per world, the medal total, and which special stages and chapters are open. Load picks
 * the world first, because the medal total and the chapter checks read the selected world, and
 * then rebuilds everything from the account record. Later clears come in through SetStageInfo or
 * SetUserStageInfo, which merge into the stored result and count again. The Prev fields keep what
 * was there before a count, so the order and number of those refresh calls matter.
 */
#include "state/progress/PlayerStages.h"

#include <algorithm>
#include <utility>

#include "data/DataMgr.h"
#include "data/PackedStages.h"
#include "foundation/Lookup.h"
#include "state/MatchMode.h"
#include "state/account/PlayerAccount.h"
#include "state/local/DeviceSettings.h"

std::map<int, StageInfo> PlayerStages::userStageInfoDic;
std::map<int, bool> PlayerStages::userBigstageInfoDic;
std::map<int, bool> PlayerStages::userChapterInfoDic;
AddReward PlayerStages::ChapterOpenRewardItem;
std::map<int, std::vector<std::string>> PlayerStages::stageFriendDataDic;
Event<int> PlayerStages::onStageScoreChanged;
Event<int> PlayerStages::onTotalMedalChanged;

namespace {

using StageMode = LocalData::StageModeValue;

constexpr int kClearsPerBigStage = 10;

int addMedalCount = 0;

// A stage without a result gets a blank one with its number filled in, since the checks for its
// kind go by that number. The reference stays good while other stages are added, as map entries
// don't move.
StageInfo& ResultOf(int stage) {
    const auto [entry, isNew] = PlayerStages::userStageInfoDic.try_emplace(stage, StageInfo{.stageId = stage});
    if (isNew) PlayerStages::onStageScoreChanged.Raise(stage);
    return entry->second;
}

// Answers how many more they are than before.
int AwardMedals(StageInfo& result, int medal) {
    // Taken before the stored value is raised. Going from 1 medal to 3 gives 2; a replay with 2
    // against a stored 3 gives -1, and the 3 stays.
    const int gained = medal - result.medalCount;
    result.medalCount = std::max(result.medalCount, medal);
    // This report carries the gain and is left out when there is none. The next one carries all
    // the medals of this clear, on a repeat too.
    if (gained > 0) DataMgr::AchieveCheck(AchievementType::OBTAIN, ItemID::Medal, gained, false);
    DataMgr::AchieveCheck(AchievementType::OBTAIN, ItemID::Medal, medal, true);
    return gained;
}

// The kind comes as a pointer to a StageInfo check, so one loop serves every world. An entry alone
// is not enough, as a stage can have a score without being cleared.
int CountCleared(bool (StageInfo::*isOfKind)() const) {
    return static_cast<int>(std::ranges::count_if(PlayerStages::userStageInfoDic, [&](const auto& entry) {
        return entry.second.isClear && (entry.second.*isOfKind)();
    }));
}

// There is a result for the stage before the chapter's first, counted from the start of the selected world.
bool IsChapterReached(int chapter) {
    // Chapter 0 has no stage before it, so it counts as reached even when there are no results at
    // all.
    return chapter == 0 || PlayerStages::userStageInfoDic.contains(DataMgr::GetStageTotalIdx(chapter, 0) - 1);
}

}  // namespace

int PlayerStages::stageTotalIdx() {
    if (MatchMode::GameMode != OneMessage::Stage || (chapterIdx == kNoStage && stageIdx == kNoStage)) return 0;
    // The same chapter and stage indexes go through a different conversion in each world, so
    // changing the selected world changes the answer while the indexes stay.
    switch (DeviceSettings::StageModeValue()) {
        case StageMode::SpeedMode: return DataMgr::GetStageTotalIdx(chapterIdx, stageIdx);
        case StageMode::ItemMode: return DataMgr::GetItemStageTotalIdx(chapterIdx, stageIdx);
        case StageMode::WoolMode: return DataMgr::GetLineStageTotalIdx(chapterIdx, stageIdx);
    }
    return 0;
}

bool PlayerStages::isLineMap() {
    return stageTotalIdx() >= Define::lineStageStartIdx;
}

bool PlayerStages::isSpecialMap() {
    // A temporary StageInfo with nothing but the number is enough for this check, so it also works
    // for a stage that has no result yet.
    return StageInfo{.stageId = stageTotalIdx()}.IsBigStage();
}

int PlayerStages::GetStageMedal(int stageTotalIndex) {
    // Reads past ResultOf on purpose: asking about a stage that was never played must not raise
    // the score event.
    return ValueOr(userStageInfoDic, stageTotalIndex).medalCount;
}

bool PlayerStages::IsClearStage(int stageTotalIndex) {
    return ValueOr(userStageInfoDic, stageTotalIndex).isClear;
}

int PlayerStages::GetStageScore(int stageTotalIndex) {
    return ValueOr(userStageInfoDic, stageTotalIndex).score;
}

int PlayerStages::TotalMedal() {
    const StageMode world = DeviceSettings::StageModeValue();
    int total = 0;
    for (const auto& [stage, result] : userStageInfoDic) {
        // Neither case holds in the line world, so its total is 0.
        const bool counts = (world == StageMode::SpeedMode && result.IsNormalStage()) ||
                            (world == StageMode::ItemMode && result.IsItemStage());
        if (counts) total += result.medalCount;
    }
    return total;
}

int PlayerStages::AddMedalCount() {
    return std::exchange(addMedalCount, 0);
}

void PlayerStages::SetAddMedalCount(int count) {
    addMedalCount = count;
}

void PlayerStages::SetStageInfo(bool isClear, int stageTotalIndex, int medal, int score) {
    // Has to come before the result changes, so that PrevTotalMedal holds the old total. With 40
    // medals and a gain of 2, it stays 40 while TotalMedal answers 42.
    ReplaceMedal();
    StageInfo& result = ResultOf(stageTotalIndex);
    // Must be read before the next line sets the flag, or no clear would ever count as the first.
    const bool isFirstClear = isClear && !result.isClear;
    result.isClear |= isClear;

    // A special stage records only the clear, with no score or medals. Its number becomes an index
    // from 0 by taking off the start of its range.
    if (result.IsBigStage()) {
        if (isFirstClear) LastClearedBigstage = stageTotalIndex - Define::bigStageStartIdx;
    } else {
        if (isFirstClear) LastClearedStage = stageTotalIndex;
        if (score > result.score) {
            result.score = score;
            onStageScoreChanged.Raise(stageTotalIndex);
        }
        addMedalCount = AwardMedals(result, medal);
    }
    ReplaceLastStage();
}

void PlayerStages::SetUserStageInfo(bool isClear, int stageTotalIndex, int medal) {
    // Numbers below the grand prix range are ignored. Unlike in SetStageInfo, ReplaceMedal runs
    // after the award here, so PrevTotalMedal already equals the new total that the event carries.
    if (stageTotalIndex < Define::GrandprixStageId) return;
    StageInfo& result = ResultOf(stageTotalIndex);
    result.isClear |= isClear;
    AwardMedals(result, medal);
    ReplaceMedal();
    onTotalMedalChanged.Raise(TotalMedal());
    ReplaceLastStage();
}

void PlayerStages::SetStageScore(int stageTotalIndex, int score) {
    ResultOf(stageTotalIndex).score = score;
    // Raised even when the score is the same as before.
    onStageScoreChanged.Raise(stageTotalIndex);
}

const std::vector<std::string>* PlayerStages::TryGetStageFriendDatas(int stage) {
    return FindValue(stageFriendDataDic, stage);
}

void PlayerStages::AddStageFriendDatas(int stage, std::vector<std::string> list) {
    stageFriendDataDic[stage] = std::move(list);
}

void PlayerStages::StageInfoSetting() {
    userStageInfoDic.clear();
    // The later worlds come first, so the surplus of an overlong string can't take the place of their results.
    for (const StageInfo& result : PackedStages::Unpack(PlayerAccount::account)) {
        // emplace leaves an existing entry alone, so the first result for a number wins.
        userStageInfoDic.emplace(result.stageId, result);
    }
    ReplaceLastStage();
    ReplaceMedal();
}

void PlayerStages::BigstageInfoSetting() {
    userBigstageInfoDic.clear();
    // ClearedSpeedStage is the count less one, so it must be up to date here. With 25 clears it is
    // 24, and 25 / 10 opens special stages 0 and 1; with no clears it is -1, which opens none.
    const int opened = (ClearedSpeedStage + 1) / kClearsPerBigStage;
    for (int index = 0; index < opened; ++index) userBigstageInfoDic[index] = true;
}

bool PlayerStages::ChapterInfoSetting() {
    const auto chapterCount = std::ssize(DataMgr::tables.Structure(DeviceSettings::SelectedWorld()).stageCounts);
    const int medals = TotalMedal();
    bool openedAny = false;
    for (int chapter = 0; chapter < chapterCount; ++chapter) {
        const bool opens = IsChapterReached(chapter) && medals >= DataMgr::GetRestrictMedal(chapter);
        // A chapter seen for the first time is stored as it is now and not reported; only one
        // stored as closed can be. If a chapter needs 30 medals and was stored at 28, the call at
        // 30 answers true and the next one false. An open chapter is never closed here.
        bool& isOpen = userChapterInfoDic.try_emplace(chapter, opens).first->second;
        if (opens && !isOpen) isOpen = openedAny = true;
    }
    return openedAny;
}

// A clear that the world map has not shown by the login belongs to an earlier session, perhaps of another account:
// its medals, the chapter that it reached and that chapter's reward are not shown.
void PlayerStages::ClearInfoSetting() {
    LastClearedBigstage = kNoStage;
    LastClearedStage = kNoStage;
    addMedalCount = 0;
    // The recount during the load left older counts in the Prev fields. Making them equal to the
    // current ones leaves no way to animate.
    PrevClearedSpeedStage = ClearedSpeedStage;
    PrevClearedItemStage = CleardItemStage;
    PrevClearedLineStage = CleardLineStage;
    ChapterOpenReward = false;
}

void PlayerStages::ReplaceLastStage() {
    // Each call moves the current count into its Prev field, so a second call without a new clear
    // makes both equal and loses the step. Twelve clears are stored as 11, and none as -1.
    PrevClearedSpeedStage = std::exchange(ClearedSpeedStage, CountCleared(&StageInfo::IsNormalStage) - 1);
    PrevClearedItemStage = std::exchange(CleardItemStage, CountCleared(&StageInfo::IsItemStage) - 1);
    PrevClearedLineStage = std::exchange(CleardLineStage, CountCleared(&StageInfo::IsLineStage) - 1);
    CleardSpecialStage = CountCleared(&StageInfo::IsBigStage) - 1;
}

void PlayerStages::ReplaceMedal() {
    PrevTotalMedal = TotalMedal();
}

void PlayerStages::Load(const OneMessage::AccountCheck2& reply) {
    // The first entry is for the two timed worlds, the second for the line world. A list that is
    // too short reads as no interrupted stage.
    const auto interrupted = [&](int index) {
        return index < reply.lastplayedstageid_size() ? reply.lastplayedstageid(index) : kNoStage;
    };
    const int timedStage = interrupted(0);
    const int lineStage = interrupted(1);
    const StageMode timedWorld = timedStage >= Define::itemStageStartIdx ? StageMode::ItemMode : StageMode::SpeedMode;
    // Taken and reset in one step, so the wish holds for a single sign-in, even if an interrupted
    // stage overrules it.
    const bool keepWorld = std::exchange(KeepWorldAtSignIn, false);
    StageMode world = StageMode::WoolMode;
    // An interrupted timed stage decides first, then an interrupted line stage, which leaves the
    // line world set above; only without either does the kept world count.
    if (timedStage != kNoStage) {
        world = timedWorld;
    } else if (lineStage == kNoStage && keepWorld) {
        world = DeviceSettings::StageModeValue();
    }

    ContinueStageId = timedStage != kNoStage ? timedStage : lineStage;
    ContinueWorld = world;
    GameContinue = ContinueStageId != kNoStage;
    DeviceSettings::SetStageModeValue(world);

    // The order matters: results give the cleared counts, those open the special stages, and the
    // results and medals open the chapters. ClearInfoSetting comes last to level the Prev fields
    // that the recount has changed.
    StageInfoSetting();
    BigstageInfoSetting();
    ChapterInfoSetting();
    ClearInfoSetting();
}

void PlayerStages::Clear() {
    chapterIdx = 0;
    stageIdx = 0;
    userStageInfoDic.clear();
    userBigstageInfoDic.clear();
    userChapterInfoDic.clear();
    stageFriendDataDic.clear();
}
