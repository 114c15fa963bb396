/*
 * Has the player confirm a name before it is sent. Cancelling or a failed request gives the keys
 * back to the field, so the popup stays until a name goes through.
 */
#include "meta/account/Pop_NameCreate.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_NameCreate);

void Pop_NameCreate::Confirm(const std::string& name) {
    // The handler keeps a copy of the name, as the reference may be gone when the player answers.
    SystemUI::ShowPopup(Format(DataMgr::GetString("_check_name"), name), SystemPopup::Type::OkCancel,
                        WhileAlive(this, [this, name](SystemUI::Answer answer) {
                            if (answer == SystemUI::Answer::Ok) {
                                Send(name);
                            } else {
                                TypeAgain();
                            }
                        }));
}

void Pop_NameCreate::Send(const std::string& name) {
    // The server does not say why a name is refused; the popup stays for another try.
    Request(NWMgr::senderM->NameCreate(name))
        .QuietWhenRefused()
        .OnFailure(WhileAlive(this, [this](ResultCode) { TypeAgain(); }))
        .Then([self = Ref(this), name](const OneMessage&) {
            UserInfo::SetName(name);
            // The name is kept even if the popup has gone.
            if (!self) return;
            Call(self->Answer, name);
            // Hidden first, so that what onCreateName starts doesn't find this popup still up.
            self->SetActive(false);
            Call(self->onCreateName);
        });
}
