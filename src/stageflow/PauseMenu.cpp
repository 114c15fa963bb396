#include "stageflow/PauseMenu.h"

#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/StageEntry.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

void PauseMenu::Ask() {
    panel.SetPaused(true);
    SystemPopup::PopupSetting question{.buttonType = SystemPopup::Type::OkCancel,
                                       .content = DataMgr::GetString("_common_quest_moveLobby")};
    if (!UserInfo::isSpecialMap()) {
        question.buttonType = SystemPopup::Type::ActionOk;
        question.strBtnAction = DataMgr::GetString("_btn_retry");
        question.actionIcon = IconMgr::SpRetry;
        question.strBtnOk = DataMgr::GetString("_btn_quit");
        question.okIcon = IconMgr::SpExit;
        question.okBtnIsBlue = false;
    }
    SystemUI::ShowPopup(question, WhileAlive(this, [this](SystemPopup::Answer answer) { OnAnswer(answer); }));
}

void PauseMenu::OnAnswer(SystemPopup::Answer answer) {
    if (answer == SystemPopup::Answer::Ok) return Quit();
    if (answer != SystemPopup::Answer::Action) return Resume();
    UserInfo::CheckHavePoint_AfterAD(ItemID::RedFuzzet, 1, WhileAlive(this, [this] { Retry(); }),
                                     WhileAlive(this, [this] { Resume(); }));
}

void PauseMenu::Resume() {
    panel.SetPaused(false);
}

void PauseMenu::Quit() {
    NWMgr::senderM->PlayedStageReset(UserInfo::ContinueStageId);
    UserInfo::GameContinue = false;
    UserInfo::ContinueStageId = UserInfo::kNoStage;
    onAbandoned(false);
    panel.Leave();
}

void PauseMenu::Retry() {
    // A failed start says nothing and leaves the panel paused, and asks again: on a desktop, a player without the back
    // key in mind would have nothing to press.
    const int stage = UserInfo::stageTotalIdx();
    Request(NWMgr::senderM->StageStart(stage, false, StageEntry::MarkUnlimitedItems()))
        .Within(StageEntry::kReplySeconds)
        .QuietWhenRefused()
        .OnLost([](ResultCode) {})
        .OnFailure(WhileAlive(this, [this](ResultCode) { Ask(); }))
        .Then([self = Ref(this), stage](const OneMessage&) {
            SystemUI::Log("Retry Start Stage : {0}", stage);
            UserInfo::ConsumeRedFuzzet(1);
            if (!self) return;
            // A player-made stage is paid for under the number of the first built-in one, which is not to be resumed.
            if (GamePlayInfo::GameMode != OneMessage::Stage) NWMgr::senderM->PlayedStageReset(stage);
            self->onAbandoned(true);
            self->panel.Restart();
        });
}
