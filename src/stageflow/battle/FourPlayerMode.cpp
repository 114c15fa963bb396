#include "stageflow/battle/FourPlayerMode.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "net/StandingHandlers.h"
#include "stageflow/bars/PlayBars.h"

PlayMode::Reserves FourPlayerMode::SetUpBars() {
    ShowSurvivalBars();
    bars.bottomUI_P20->SetRoundText(DataMgr::GetString("_versus_four"));
    bars.bottomUI_P20->SetPassAbleCount(DataMgr::GetString("_versus_race_goal"));
    return {kTopReserve, kBottomReserve};
}

void FourPlayerMode::SetUpBattle() {
    RaceMode::SetUpBattle();
    // The rewards are booked as the network manager books them outside a battle, and then shown.
    NWMgr::OnBattleResult = WhileAlive(this, [this](const OneMessage& message) {
        if (!message.has_battleresult()) return;
        StandingHandlers::BookBattleRewards(message.battleresult());
        if (message.result() != OneMessage::RESULT_SUCCESS || decided) return;
        const int place = Finish(message.battleresult());
        bars.bottomUI_P20->SetPassAbleCount(place ? Verdict(place) : DataMgr::GetString("_versus_race_over"));
    });
}

std::string FourPlayerMode::Verdict(int place) const {
    return Format(DataMgr::GetString("_versus_place_of_four"), place);
}

void FourPlayerMode::PlaceBlocks() {
    SpecialBlocks::Lines lines = board.model.lineNodes;
    board.blocks.MakeRockBlock(lines, true, true);
}
