#include "stageflow/battle/FourPlayerMode.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "net/StandingHandlers.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/bars/TKTopUI_Common.h"

namespace {

// How long the bar tells of a rival who has finished before it names the place still open.
constexpr float kNewsSeconds = 2.5f;

}  // namespace

PlayMode::Reserves FourPlayerMode::SetUpBars() {
    ShowSurvivalBars();
    bars.bottomUI_P20->SetRoundText(DataMgr::GetString("_versus_four"));
    return {kTopReserve, kBottomReserve};
}

void FourPlayerMode::SetUpBattle() {
    RaceMode::SetUpBattle();
    ShowGoal();  // after the restoring, which may bring rivals who have already finished
    // The rewards are booked as the network manager books them outside a battle, and then shown; a result that failed
    // books nothing.
    NWMgr::OnBattleResult = WhileAlive(this, [this](const OneMessage& message) {
        if (message.result() != OneMessage::RESULT_SUCCESS || !message.has_battleresult()) return;
        StandingHandlers::BookBattleRewards(message.battleresult());
        if (decided) return;
        goalShown.Cancel();
        const int place = Finish(message.battleresult());
        bars.bottomUI_P20->SetPassAbleCount(place ? Verdict(place) : DataMgr::GetString("_versus_race_over"));
    });
}

std::string FourPlayerMode::Verdict(int place) const {
    return Format(DataMgr::GetString("_versus_place_of_four"), place);
}

void FourPlayerMode::OnRivalFinished(int player) {
    const std::string& name = GamePlayInfo::PlayerInfos.at(player)->player.name();
    bars.bottomUI_P20->SetPassAbleCount(Format(DataMgr::GetString("_versus_rival_finished"), name));
    goalShown.Cancel();
    goalShown = Start(ShowGoalAfterNews());
}

void FourPlayerMode::OnRivalLeft(int player) {
    const std::string& name = GamePlayInfo::PlayerInfos.at(player)->player.name();
    bars.bottomUI_P20->SetPassAbleCount(Format(DataMgr::GetString("_versus_rival_left"), name));
    goalShown.Cancel();
    goalShown = Start(ShowGoalAfterNews());
}

Routine FourPlayerMode::ShowGoalAfterNews() {
    co_await Seconds(kNewsSeconds);
    ShowGoal();
}

void FourPlayerMode::ShowGoal() {
    if (decided) return;
    int finished = 0;
    for (int player = 0; player < std::ssize(GamePlayInfo::FrameDatas); ++player) {
        if (player != GamePlayInfo::MyPlayerIndex() && bars.topUI_Common->IsClear(player)) ++finished;
    }
    bars.bottomUI_P20->SetPassAbleCount(finished == 0
                                            ? DataMgr::GetString("_versus_race_goal")
                                            : Format(DataMgr::GetString("_versus_race_place_goal"), finished + 1));
}

void FourPlayerMode::PlaceBlocks() {
    SpecialBlocks::Lines lines = board.model.lineNodes;
    board.blocks.MakeRockBlock(lines, true, true);
}
