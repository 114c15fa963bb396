// What is being played right now: the mode, the pictures and, in a battle, the room, the players and the round.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FrameData.h"
#include "state/MatchMode.h"

// One participant of a battle.
struct PlayerEx {
    int rank = 0;           // 1 for the first; 0 until a ranking was made
    bool isFailer = false;  // eliminated
    OneMessage::Player player;
};
using PlayerPtr = std::shared_ptr<PlayerEx>;

// What a restarted client needs to put back the quest blocks of a 20-player round.
struct P20Progress {
    int roomId = 0;
    int round = 0;
    int bellIdx = 0;
    std::vector<int> questLineIdx;
    RECORD("P20Progress", roomId, round, bellIdx, questLineIdx)
};

class GamePlayInfo : public MatchMode {
public:
    static inline std::vector<PuzzleData::FrameData> FrameDatas;       // one, or one for each player's idx
    static inline std::vector<PuzzleData::FrameData> RoundFrameDatas;  // by round
    static inline PuzzleData::StageData StageData;

    static inline int RoomId = 0;
    static inline std::vector<OneMessage::MapInfo> MapInfo;
    static inline std::vector<PlayerPtr> sortPlayer;   // in ranking order
    static inline std::vector<PlayerPtr> PlayerInfos;  // in the server's order
    static inline PlayerPtr MyPlayerInfo;
    static inline std::map<std::string, PlayerPtr> dicPlayerInfo;

    static inline int Stack = 0;  // lines that all players have completed in this round
    static inline int Round = 0;
    static inline int PrevRound = 0;  // the round whose board was last prepared
    static inline int64_t P20_StartTimeMs = 0;
    static inline int64_t P20_EndTimeMs = 0;
    static inline std::vector<std::string> Maps;  // for each board, a byte a line: not 0 when it is completed
    static inline std::vector<int> MatchNumbers;
    static inline std::optional<P20Progress> p20Progress;

    // Both throw when there is no such picture.
    static const PuzzleData::FrameData& FrameData() { return FrameDatas.at(MyPlayerIndex()); }
    static const PuzzleData::FrameData& RoundFrameData() { return RoundFrameDatas.at(Round); }

    static int MyPlayerIndex() { return MyPlayerInfo ? MyPlayerInfo->player.idx() : 0; }
    static int MatchNumber();  // -1 when the round has none
    static bool IsBattle();

    static bool IsChangeRound() { return Round != PrevRound; }
    static int64_t P20_RemainStartMS() { return -P20_PastTimeMS(); }
    static int64_t P20_RemainEndMS();
    static int64_t P20_PastTimeMS();
    static bool IsRoundPlaying() { return P20_PastTimeMS() > 0 && P20_RemainEndMS() > 0; }

    static void Clear();
    static void SetFrameDatas(std::vector<PuzzleData::FrameData> frameDatas, bool single);
    static void SetRoundDatas(std::vector<PuzzleData::FrameData> frameDatas) {
        RoundFrameDatas = std::move(frameDatas);
    }
    static void SetStageData(PuzzleData::StageData stageData) { StageData = std::move(stageData); }

    // A guid that is listed twice counts once.
    static void SetPlayerInfo(const google::protobuf::RepeatedPtrField<OneMessage::Player>& players);
    // The position in PlayerInfos: 0 when that is empty, -1 when nobody matches.
    static int GetPlayerIndex(int idx);
    static int GetPlayerIndex(const std::string& guid);
    static PlayerPtr GetPlayerInfo(int idx);
    static PlayerPtr GetPlayerInfo(const std::string& guid);

    static void Sort();
    static void SetRankToSortList(const google::protobuf::RepeatedPtrField<std::string>& guidList, int round);

    // The record of the 20-player match. These three are its fields, and throw unless it is loaded.
    static int& P20_Round() { return p20Progress.value().round; }
    static int& P20_BellIdx() { return p20Progress.value().bellIdx; }
    static int& P20_RoomId() { return p20Progress.value().roomId; }
    static void LoadP20Progress();
    static void InitP20Progress();
    static void SaveP20Progress();
    static void AddQuestBlock(int idx);
    static void ClearQuestBlock();
    static std::vector<int> GetSaveQuestBlock();
};
