#include "stageflow/battle/FourPlayerMode.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "stageflow/bars/PlayBars.h"

PlayMode::Reserves FourPlayerMode::SetUpBars() {
    ShowSurvivalBars();
    bars.bottomUI_P20->SetRoundText(DataMgr::GetString("_versus_four"));
    bars.bottomUI_P20->SetPassAbleCount(DataMgr::GetString("_versus_race_goal"));
    return {kTopReserve, kBottomReserve};
}

void FourPlayerMode::SetUpBattle() {
    RaceMode::SetUpBattle();
    // The network manager books this mode's rewards.
    NWMgr::mainReader.onRead.Add(this, [this](OneMessage::Type kind) {
        if (kind == OneMessage::BATTLERESULT && !decided) Finish();
    });
}

void FourPlayerMode::PlaceBlocks() {
    SpecialBlocks::Lines lines = board.model.lineNodes;
    board.blocks.MakeRockBlock(lines, true, true);
}
