/*
 * Lets a guest link a Google account and a linked player log out, with the link state deciding
 * which button is usable.
 */
#include "meta/settings/Pop_AccountLink.h"

#include "data/DataMgr.h"
#include "engine/device/Device.h"
#include "engine/device/SignInService.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_AccountLink);

void Pop_AccountLink::Create(std::function<void(Pop_AccountLink*)> instanceCall) {
    PopupBase::Create<Pop_AccountLink>("Pop_AccountLink", std::move(instanceCall));
}

void Pop_AccountLink::LogOut() {
    // A guest has no Google sign-in to end, but goes to the title all the same.
    if (UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE)) Device::GetSignIn().SignOut();
    NWMgr::GotoTitle(true);
}

void Pop_AccountLink::OnLoad() {
    btn_googleLogin->onClick.Add(this, [this] {
        // The answer may come after the popup has gone, hence WhileAlive. The other callback
        // touches nothing of the popup and needs no such guard.
        NWMgr::AccountConnectRequest(OneMessage::LOGIN_GOOGLE, WhileAlive(this, [this] { LoginBtnReplace(); }),
                                     [] { NWMgr::GotoTitle(true); });
    });
    btn_logOut->onClick.Add(this, [] { SystemUI::Confirm(DataMgr::GetString("_logout"), LogOut); });
}

void Pop_AccountLink::Setting() {
    const bool isLinked = UserInfo::IsConnectAccount(OneMessage::LOGIN_GOOGLE);
    btn_googleLogin->SetInteractable(!isLinked);
    btn_googleLogin->ShowGrey(isLinked);
    btn_logOut->SetActive(isLinked);
    testIdentityNote->SetActive(Device::GetSignIn().IsTestIdentity());
}

void Pop_AccountLink::LoginBtnReplace() {
    // The buttons are brought up to date with the new link before the popup closes.
    Setting();
    Close(false);
}
