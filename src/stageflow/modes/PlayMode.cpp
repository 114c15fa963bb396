/*
 * Makes the mode that fits the game mode and the chosen map, on a child node of its own under the
 * panel. It also holds what modes share: effects centred on the board, a frame update that depends
 * on whether play is on, and the question before leaving.
 */
#include "stageflow/modes/PlayMode.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/battle/DuelMode.h"
#include "stageflow/battle/FourPlayerMode.h"
#include "stageflow/battle/SurvivalMode.h"
#include "stageflow/modes/LineStageMode.h"
#include "stageflow/modes/NormalStageMode.h"
#include "stageflow/modes/OwnStageMode.h"
#include "stageflow/modes/SpecialStageMode.h"
#include "stageflow/modes/UserStageMode.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/effects/EffectAmtCtrl.h"

PlayMode* PlayMode::Create(GameMode gameMode, Panel_Game& panel) {
    Node* host = panel.node->AddChild("mode");
    host->FillParent();
    switch (gameMode) {
        case OneMessage::Stage:
            // The line and special maps are tested first; whatever is neither plays as a normal
            // stage.
            if (UserInfo::isLineMap()) return host->Add<LineStageMode>(panel);
            if (UserInfo::isSpecialMap()) return host->Add<SpecialStageMode>(panel);
            return host->Add<NormalStageMode>(panel);
        case OneMessage::MyStage:
            if (UserInfo::IsPrevPlay() || UserInfo::IsMyGallery()) return host->Add<OwnStageMode>(panel);
            return host->Add<UserStageMode>(panel);
        case OneMessage::PVP_MODE: return host->Add<DuelMode>(panel);
        case OneMessage::C4_MODE: return host->Add<FourPlayerMode>(panel);
        case OneMessage::P20_MODE: return host->Add<SurvivalMode>(panel);
        // A game mode not listed above gets the plain base class, whose hooks set nothing up.
        default: return host->Add<PlayMode>(panel);
    }
}

// Board and bars are taken as references, so the panel must have both before a mode is created and
// keep them as long as the mode lives.
PlayMode::PlayMode(Panel_Game& panel) : panel(panel), board(*panel.board), bars(*panel.bars) {}

void PlayMode::PlayEffect(std::string_view templatePath) {
    Templates::Instantiate<EffectAmtCtrl>(templatePath, node)->SetEffect(board.gameImage->WorldRect().Center());
}

void PlayMode::PlayBanner(std::string_view templatePath) {
    // A banner that has already ended leaves the Ref empty, so only one still showing is
    // destroyed.
    if (banner) banner->node->Destroy();
    banner = Templates::Instantiate<EffectAmtCtrl>(templatePath, node);
    banner->SetEffect(board.gameImage->WorldRect().Center());
}

void PlayMode::OnUpdate() {
    // Time that passes while play is off never reaches Tick, so a clock fed from there stands
    // still.
    if (panel.IsPlaying()) Tick(Time::Delta());
}

Ref<SystemPopup> PlayMode::AskToLeave(Action onOk) {
    return SystemUI::Confirm(DataMgr::GetString("_common_quest_leave_pvp"), std::move(onOk));
}
