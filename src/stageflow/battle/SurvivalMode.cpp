/*
 * Drives a match from server messages and a check of the clock in each late update. OnBeginRound
 * just notes the next round and its times; OnLateUpdate opens it through OpenNextRound once the
 * start has passed, while SetUpBattle goes through P20_Ready when a round is already running. Both
 * paths meet in RoundReady, which lays out the board. During play, OnPlayData raises scores and
 * the room's stack, and bells add quest blocks. OnBattleEnd ranks the players and stops the board,
 * and OnResult closes the match. ranksLive keeps lines and bells out between rounds.
 */
#include "stageflow/battle/SurvivalMode.h"

#include <google/protobuf/util/json_util.h>

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "net/StandingHandlers.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/battle/SurvivalMood.h"
#include "stageflow/battle/results/SurvivalRankings.h"
#include "ui/effects/EffectAmtCtrl.h"

namespace {

constexpr float kTopReserve = 320;
constexpr float kHalfFlipSeconds = 0.25f;

// The last round has nothing further to pass into, so it gets a fixed text instead of a number of
// places.
std::string PassableText(int round) {
    if (round == SurvivalRules::kLastRound) return DataMgr::GetString("_common_final_round");
    return DataMgr::GetString("_common_passable_count") + std::to_string(DataMgr::playUserCounts.at(round));
}

// Ties the progress record to the current round and empties its quest blocks. P20_Ready compares
// this mark with Round to tell whether the saved blocks still apply.
void StartProgressRecord() {
    GamePlayInfo::P20_Round() = GamePlayInfo::Round;
    GamePlayInfo::ClearQuestBlock();
}

void LogUnknownLine() {
    std::string maps;
    for (const OneMessage::MapInfo& map : GamePlayInfo::MapInfo) {
        std::string json;
        // A map that can't be turned into JSON is left out, and the rest are still logged.
        if (google::protobuf::util::MessageToJsonString(map, &json).ok()) maps += json + ", ";
    }
    Log::Error("Not Found Line [MapId : {}] [Round Idx : {}]", maps, GamePlayInfo::Round);
}

}  // namespace

// rankings is filled in by SetUpBattle, so before that nothing can be pending.
bool SurvivalMode::IsClearPending() const {
    return rankings && rankings->IsResultPending();
}

// Whatever landmark is asked for, the answer is the bell.
Vec2 SurvivalMode::Locate(BoardHost::Landmark /*landmark*/) const {
    return bars.topUI_P20->BellPosition();
}

PlayMode::Reserves SurvivalMode::SetUpBars() {
    ShowSurvivalBars();
    bars.comboCountChecker = bars.topUI_P20;
    return {kTopReserve, kBottomReserve};
}

void SurvivalMode::SetUpBattle() {
    mood = Templates::Instantiate<SurvivalMood>("battle/SurvivalMood", node);
    rankings = node->Add<SurvivalRankings>(panel);

    Listen(OneMessage::PLAYDATA, [this](const OneMessage& message) { OnPlayData(message.playdata()); });
    Listen(OneMessage::BATTLEEND, [this](const OneMessage& message) { OnBattleEnd(message.battleend()); });
    Listen(OneMessage::BEGINROUND, [this](const OneMessage& message) { OnBeginRound(message.beginround()); });
    Listen(OneMessage::ROUNDCOUNTDOWN,
           [](const OneMessage& message) { GamePlayInfo::P20_EndTimeMs = message.roundcountdown().endtimems(); });
    ListenToResult([this](const OneMessage::BattleResult& result) { OnResult(result); });
    // WhileAlive ties the callback to this mode, since the bar holds it and it captures this.
    bars.topUI_P20->OnQuestStackExecute = WhileAlive(this, [this](int combo) { OnQuestStackExecute(combo); });

    // The picture stays hidden until FlipBoard uncovers it halfway through its turn.
    board.SetBlank(true);
    // No round has been laid out yet; RoundReady stores the real index here.
    GamePlayInfo::PrevRound = -1;
    bars.topUI_Common->SetRemainNode(GamePlayInfo::MyPlayerIndex(), GamePlayInfo::RoundFrameData().AllLineCount());
    bars.bottomUI_P20->SetRoundText(DataMgr::GetString("_versus_get_ready"));
    bars.topUI_P20->SetStartCountPos(board.gameImage->WorldPosition());
    bars.topUI_P20->SetUserCard();
    // Must come before P20_Ready, which reads the saved round and quest blocks.
    GamePlayInfo::LoadP20Progress();
    if (GamePlayInfo::IsRoundPlaying()) P20_Ready();
}

// One clock serves both countdowns: the one to the start goes first, and the one to the end is
// asked for only when the start is not being counted down.
void SurvivalMode::OnLateUpdate() {
    BattleMode::OnLateUpdate();
    if (decided) return;
    const int64_t toStart = GamePlayInfo::P20_RemainStartMS();
    if (RoundClock::IsCountingDown(toStart)) {
        if (const auto second = clock.NextSecond(toStart)) bars.topUI_P20->SetStartCoutDown(*second);
        rankings->CloseRound();
    } else if (const auto second = clock.NextSecond(GamePlayInfo::P20_RemainEndMS())) {
        bars.topUI_P20->SetCountDown(*second);
    }

    // toStart turns negative once the start has passed. RoundReady sets the panel playing, which
    // keeps this from running again on the next frame.
    if (!panel.IsPlaying() && GamePlayInfo::IsChangeRound() && toStart < 0) OpenNextRound();

    if (!GamePlayInfo::IsRoundPlaying() || !ranksLive) return;
    rankings->CloseRound();
    // The negated time to the start is the time played: after 12,000 ms the bell shows 8 seconds.
    bars.topUI_P20->SetRemainExecuteTime(RoundClock::SecondsToBell(-toStart));
    // If a long frame skips over several bells, they ring one by one on the following updates.
    if (clock.Rings(-toStart)) RingBell();
}

// Rank decides how many lines are handed out, so this relies on the last Sort. The clock has
// already counted this bell, and its index is saved along with the progress after the blocks are
// made.
void SurvivalMode::RingBell() {
    board.blocks.MakeQuestBlock(SurvivalRules::QuestLinesOfBell(stackIndex, GamePlayInfo::MyPlayerInfo->rank), false);
    GamePlayInfo::P20_BellIdx() = clock.bellIdx;
    GamePlayInfo::SaveP20Progress();
}

void SurvivalMode::OpenNextRound() {
    // Has to precede RoundReady: called later, it would also stop the flip that RoundReady starts.
    StopAllRoutines();
    StartProgressRecord();
    // Those who are out leave the sorted list here and not in OnBattleEnd, because SetFailedEffect
    // goes through that list to find the cards to drop. They remain in PlayerInfos, where
    // SetUserCard skips them.
    std::erase_if(GamePlayInfo::sortPlayer, [](const PlayerPtr& entry) { return entry->isFailer; });
    // Forgets the last second shown as well as the bells, so the new round counts from its own
    // start.
    clock.Reset();
    bars.topUI_P20->SetUserCard();
    bars.topUI_P20->SetProgress(0);
    RoundReady();
    board.DrawPoints();
}

// The part common to a round opened on time and one joined midway. Callers set the clock
// themselves, since the time already passed differs, and call DrawPoints afterwards, when any
// restored lines and quest blocks are in place.
void SurvivalMode::RoundReady() {
    const FrameData& picture = GamePlayInfo::RoundFrameData();
    GamePlayInfo::Stack = 0;
    GamePlayInfo::PrevRound = GamePlayInfo::Round;
    bars.topUI_P20->SetStackGauge(0);
    bars.topUI_P20->ResetCombo_Quest();
    bars.topUI_Common->SetRemainNode(GamePlayInfo::MyPlayerIndex(), picture.AllLineCount());
    // Round counts from 0, so the first is shown as 1.
    bars.bottomUI_P20->SetRoundText(Format(DataMgr::GetString("_versus_round_bar"), GamePlayInfo::Round + 1));
    bars.bottomUI_P20->SetPassAbleCount(PassableText(GamePlayInfo::Round));

    panel.CashReset();
    board.StartGame(picture);
    board.blocks.MakeMatchBlock(GamePlayInfo::MatchNumber());
    Start(FlipBoard());
    panel.SetPlaying(true);
}

// Squeezes the picture to no width, uncovers it at that moment, and widens it again, which looks
// like a card being turned. The banner follows after both halves, half a second in all.
Routine SurvivalMode::FlipBoard() {
    board.SetBlank(true);
    co_await Animate(kHalfFlipSeconds, [this](float t) { board.gameImage->SetScale(Vec2(1 - t, 1)); });
    board.SetBlank(false);
    co_await Animate(kHalfFlipSeconds, [this](float t) { board.gameImage->SetScale(Vec2(t, 1)); });

    EffectAmtCtrl* banner = board.PlayEffect("effect/PVP20Start", board.gameImage->WorldPosition());
    // The round's word in the player's language, around a larger number.
    banner->node->Find("txtRoundBanner")
        ->Get<Label>()
        ->SetText(
            Format(DataMgr::GetString("_versus_round_bar"), Format("<size=52>{0}</size>", GamePlayInfo::Round + 1)));
}

// Enters a round that is already under way, after a return for instance. RoundReady goes first
// because it starts the board afresh; lines and quest blocks restored earlier would be lost under
// the new picture.
void SurvivalMode::P20_Ready() {
    // Bells missed while away count as rung: with 34,000 ms past, bellIdx is 3 and the next rings
    // at 40,000.
    clock.Reset(GamePlayInfo::P20_PastTimeMS());
    RoundReady();
    if (!GamePlayInfo::Maps.empty()) RestoreBoard(GamePlayInfo::Maps.front());
    // A record of this same round gives back its quest blocks, with extra ones for returning. A
    // record of another round is replaced by an empty one.
    if (GamePlayInfo::P20_Round() == GamePlayInfo::Round) {
        board.blocks.MakeQuestBlock(GamePlayInfo::GetSaveQuestBlock());
        board.blocks.MakeQuestBlock(SurvivalRules::QuestLinesOfReturn(stackIndex), true);
    } else {
        StartProgressRecord();
    }
    board.DrawPoints();
    GamePlayInfo::Sort();
    UpdateRanks();
}

// One line drawn by someone in the room. It is ignored between rounds and for an index that has no
// player.
void SurvivalMode::OnPlayData(const OneMessage::PlayData& play) {
    const PlayerPtr entry = GamePlayInfo::GetPlayerInfo(play.idx());
    if (!ranksLive || !entry) return;
    // The round's own picture: on a slow clock, its first lines may come before its board is laid out.
    const auto& lines = GamePlayInfo::RoundFrameData().lineDatas;
    // The number comes from a message and is used as an index below, so it is checked against the
    // picture's lines first.
    if (play.clearnum() < 0 || play.clearnum() >= std::ssize(lines)) return LogUnknownLine();

    // A line is worth its number of points, the unit in which UpdateRanks later compares the score
    // with the whole picture.
    entry->player.set_score(entry->player.score() + static_cast<int>(lines[play.clearnum()].linePoints.size()));
    // The stack grows with lines from the whole room, and one line lifts the level by one at most.
    stackIndex = SurvivalRules::NextStackLevel(stackIndex, ++GamePlayInfo::Stack);
    // The gauge is full at the table's last threshold; the bar clamps anything beyond it.
    bars.topUI_P20->SetStackGauge(static_cast<float>(GamePlayInfo::Stack) / DataMgr::stackTable.back());
    // Sorting happens on each accepted line, and only the display is throttled, so ranks used by
    // the bell stay current.
    GamePlayInfo::Sort();
    // The player's own line always shows: after the last one, no other may come to make up for it.
    if (rankSort.Pass() || entry == GamePlayInfo::MyPlayerInfo) UpdateRanks();
}

// Shows the ranks as the last Sort left them, so callers sort first.
void SurvivalMode::UpdateRanks() {
    bars.topUI_P20->SetProgress(board.model.allDrawablePixelCount);
    mood->Show(SurvivalRules::StandingOf(GamePlayInfo::MyPlayerInfo->rank, GamePlayInfo::Round));
}

// Moves on to the next round without touching the board, which waits for its start. Announcements
// past the last round, or without a picture to go with them, change nothing.
void SurvivalMode::OnBeginRound(const OneMessage::BeginRound& begin) {
    const int round = GamePlayInfo::Round + 1;
    if (!SurvivalRules::IsRound(round) || round >= std::ssize(GamePlayInfo::RoundFrameDatas)) return;

    clock.Reset();
    stackIndex = 0;
    GamePlayInfo::Round = round;
    GamePlayInfo::P20_StartTimeMs = begin.starttimems();
    GamePlayInfo::P20_EndTimeMs = begin.endtimems();
    SoundMgr::PlayBgm("pvp");
    // From here lines count again, even before the board is laid out.
    ranksLive = true;
}

void SurvivalMode::OnBattleEnd(const OneMessage::BattleEnd& end) {
    if (!SurvivalRules::IsRound(end.round())) return;
    // Everyone is marked out and unranked before the server's list is applied, so a player it does
    // not reach stays out.
    for (const PlayerPtr& entry : GamePlayInfo::PlayerInfos) {
        entry->isFailer = true;
        entry->rank = -1;
    }
    GamePlayInfo::SetRankToSortList(end.guidlist(), end.round());
    ranksLive = false;
    // SetRank leaves the gauges alone, so the cards keep the progress reached while the final
    // ranks appear.
    bars.topUI_P20->SetRank();
    bars.topUI_P20->SetFailedEffect();
    // Cleared last for the next round, once the ranks are settled; SetProgress would otherwise
    // start from old scores.
    for (const PlayerPtr& entry : GamePlayInfo::sortPlayer) entry->player.set_score(0);

    panel.SetPlaying(false);
    // Ends any danger or winner effects for the pause between rounds.
    mood->Show(SurvivalRules::Standing::Safe);
    rankings->ShowRound(end.round());
}

void SurvivalMode::OnResult(const OneMessage::BattleResult& result) {
    Decide();
    panel.SetPlaying(false);
    panel.PlayClosingEffects();

    StandingHandlers::BookBattleRewards(result);
    // The ranking is applied under the current round's index.
    GamePlayInfo::SetRankToSortList(result.guidlist(), GamePlayInfo::Round);
    bars.topUI_P20->SetRank();
    rankings->ShowResult(result);
}

// An ended quest combo draws lines for the player: a table value of 3 means three calls to
// RandomDrawer.
void SurvivalMode::OnQuestStackExecute(int combo) {
    for (int lines = SurvivalRules::AutoLinesOfCombo(combo); lines > 0; --lines) {
        board.success.RandomDrawer(false, RandomDrawType::QuestBlock);
    }
}
