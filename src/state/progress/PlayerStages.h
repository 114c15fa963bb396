#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/StageInfo.h"
#include "engine/core/Event.h"
#include "protocol/Protocol.h"
#include "state/local/LocalData.h"

// The player's way through the three worlds: a result per stage, what is open, and which stage is selected. Stages are
// named by their global numbers.
class PlayerStages {
public:
    static constexpr int kNoStage = -1;

    static std::map<int, StageInfo> userStageInfoDic;
    // Whether it is open: a special stage by its index, a chapter of the selected world by its index.
    static std::map<int, bool> userBigstageInfoDic;
    static std::map<int, bool> userChapterInfoDic;
    static inline int OpenedLineChapterIdx = 0;

    // The number of cleared stages less one. The world map animates the way from the previous values.
    static inline int ClearedSpeedStage = 0;
    static inline int CleardItemStage = 0;
    static inline int CleardLineStage = 0;
    static inline int CleardSpecialStage = 0;
    static inline int PrevClearedSpeedStage = 0;
    static inline int PrevClearedItemStage = 0;
    static inline int PrevClearedLineStage = 0;
    static inline int PrevTotalMedal = 0;

    // A first clear, and a chapter's reward, that the world map has yet to show.
    static inline int LastClearedStage = kNoStage;
    static inline int LastClearedBigstage = kNoStage;  // an index among the special stages
    static inline bool ChapterOpenReward = false;
    static AddReward ChapterOpenRewardItem;

    // The stage last started in each world.
    static inline int PuzzleLastStage = kNoStage;
    static inline int ItemLastStage = kNoStage;
    static inline int LineLastStage = kNoStage;

    // The selection, within the selected world. The special stages are "chapter" 7000.
    static inline int chapterIdx = 0;
    static inline int stageIdx = 0;

    // An interrupted stage.
    static inline bool GameContinue = false;
    static inline LocalData::StageModeValue ContinueWorld = LocalData::StageModeValue::SpeedMode;
    static inline int ContinueStageId = 0;
    // Set before a restart that is no new start, such as a change of language: unless a stage is to be resumed, the
    // next sign-in keeps the selected world instead of opening the line world.
    static inline bool KeepWorldAtSignIn = false;

    // The friends' results of a stage, as the server sent them.
    static std::map<int, std::vector<std::string>> stageFriendDataDic;

    // With the stage whose ranking among friends is out of date.
    static Event<int> onStageScoreChanged;
    // With the total of the selected world, after the clear of a grand prix stage.
    static Event<int> onTotalMedalChanged;

    static int chapterNo() { return chapterIdx + 1; }
    // The selected stage; 0 outside the stage mode.
    static int stageTotalIdx();
    static bool isLineMap();
    static bool isSpecialMap();

    static int GetStageMedal(int stageTotalIndex);
    static bool IsClearStage(int stageTotalIndex);
    static int GetStageScore(int stageTotalIndex);
    // Of the line world.
    static bool IsOpenChapter(int chapter) { return OpenedLineChapterIdx >= chapter; }
    // Of the selected world.
    static int TotalMedal();
    // The medals that the last clear gained. Reading sets it back to 0.
    static int AddMedalCount();
    static void SetAddMedalCount(int count);

    // A confirmed clear: keeps the better medals and score, and reports the medals to the missions.
    static void SetStageInfo(bool isClear, int stageTotalIndex, int medal, int score);
    // The same for a grand prix stage.
    static void SetUserStageInfo(bool isClear, int stageTotalIndex, int medal);
    // Also a lower one.
    static void SetStageScore(int stageTotalIndex, int score);

    static const std::vector<std::string>* TryGetStageFriendDatas(int stage);
    static void AddStageFriendDatas(int stage, std::vector<std::string> list);

    // Reads the results from the account record.
    static void StageInfoSetting();
    static void BigstageInfoSetting();
    // True when a chapter that was known as closed has opened.
    static bool ChapterInfoSetting();
    static void ClearInfoSetting();
    // Counts the cleared stages again.
    static void ReplaceLastStage();
    static void ReplaceMedal();

private:
    friend class UserInfo;

    static void Load(const OneMessage::AccountCheck2& reply);
    static void Clear();
};
