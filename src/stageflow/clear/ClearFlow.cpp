/*
 * Shows the finished picture after a short wait and, when its popup is closed, disposes of the
 * preview and hands on to AfterPicture. Subclasses put their further steps there before
 * ClosePanel.
 */
#include "stageflow/clear/ClearFlow.h"

#include "board/GamePlayInfo.h"
#include "board/StagePreview.h"
#include "engine/time/Timers.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/popups/Pop_PhotoInfo.h"
#include "ui/UIMgr.h"

namespace {

constexpr double kSecondsBeforePicture = 1.4;

}  // namespace

void ClearFlow::ShowPicture(int stage, std::string name) {
    Timers::After(this, kSecondsBeforePicture, [this, stage, name = std::move(name)] {
        Pop_PhotoInfo* popup = UIMgr::Instance->photoInfo.Get();
        popup->Open(StagePreview::GetPreview(GamePlayInfo::FrameData(), stage), name);
        popup->onClose = WhileAlive(this, [this] {
            StagePreview::Dispose_Preview();
            AfterPicture();
        });
    });
}

void ClearFlow::ClosePanel() {
    // Idle has to come first: the panel refuses to close while a clear is pending.
    stageClearAfterState = StageClearAfterState::Idle;
    panel.Close();
}
