/*
 * Adds a countdown to the shared nickname popup and sends the confirmed name as a change. A
 * success updates the account even if the popup has gone by then, while a failure just closes it.
 */
#include "meta/account/Pop_NameChange.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_NameChange);

void Pop_NameChange::Create(std::function<void(Pop_NameChange*)> instanceCall) {
    PopupBase::Create<Pop_NameChange>("Pop_NameChange", std::move(instanceCall));
}

void Pop_NameChange::OnCreate() {
    NicknamePopup::OnCreate();
    // Read once; from then on the timer takes one second off per tick without asking again.
    remainingMs = UserInfo::nextDayRmainMs();
    ShowRemainingTime();
    Timers::Every(this, 1, [this] {
        remainingMs -= Define::secondToMs;
        ShowRemainingTime();
    });
}

void Pop_NameChange::ShowRemainingTime() {
    remainTime->SetText(DataMgr::GetMilliSecondToTimeString(static_cast<double>(remainingMs)));
}

void Pop_NameChange::Confirm(const std::string& name) {
    Request(NWMgr::senderM->NameChange(name))
        .QuietWhenRefused()
        .OnFailure(WhileAlive(this, [this](ResultCode) { Close(false); }))
        .Then([self = Ref(this), name](const OneMessage& reply) {
            UserInfo::SetName(name);
            UserInfo::seasonInfo().set_changenameuse(true);
            SystemUI::ShowToast(DataMgr::GetString("_name_change_completed"));
            UserInfo::ChangeSeasonCheck(reply.changename().timems());
            // The lines above concern the account and must run in any case; those below need the
            // popup, and Answer is called before it closes.
            if (!self) return;
            Call(self->Answer, name);
            self->Close(false);
        });
}
