/*
 * Carries one linking attempt from the Google sign-in through the server's check to its outcome.
 * An AccountLink value holds the identity and the two callbacks, and every asynchronous step
 * captures a copy, so no object has to outlive the request. Outcomes meet in three endings:
 * Linked, FailedLogOut and SwitchAccount; the first two run replaceRequest and the last runs
 * goTitle.
 */
#include "net/account/AccountLink.h"

#include "data/DataMgr.h"
#include "engine/device/Device.h"
#include "engine/device/SignInService.h"
#include "engine/text/Format.h"
#include "engine/time/Timers.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "net/account/GoogleLogin.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

constexpr LoginType kGoogle = OneMessage::LOGIN_GOOGLE;

}  // namespace

void AccountLink::AccountConnectRequest(LoginType loginType, Action ReplaceRequest, Action GoTitle) {
    if (loginType != kGoogle) return;

    AccountLink link;
    link.replaceRequest = std::move(ReplaceRequest);
    link.goTitle = std::move(GoTitle);
    // An account that is already linked makes the same call an unlink: no sign-in or server check
    // follows.
    if (UserInfo::IsConnectAccount(kGoogle)) return link.FailedLogOut();

    // The lambda is mutable because it fills id and auth into its own copy of the link before the
    // next step copies that again.
    GoogleLogin([link](const GoogleIdentity& identity) mutable {
        if (identity.id.empty()) {
            // A sign-in without an id covers cancelling as well as failing. The popup and the
            // callback wait for the next frame instead of running inside the sign-in's callback.
            Timers::NextFrame(nullptr, [link] {
                SystemUI::ShowPopup(DataMgr::GetString("_failed_login_1"));
                Call(link.replaceRequest);
            });
            return;
        }
        link.id = identity.id;
        link.auth = identity.auth;
        link.AccountConnectRoutine();
    });
}

void AccountLink::AccountConnectRoutine() const {
    // A refused check ends the link quietly; the popup stays as it was.
    Request(NWMgr::senderM->Send_LoginConnectCheck(kGoogle, id))
        .QuietWhenRefused()
        .Then([link = *this](const OneMessage& reply) { link.OnVerdict(reply.accountconnectcheck()); });
}

void AccountLink::OnVerdict(const OneMessage::AccountConnectCheck& verdict) const {
    // OK still needs the link request, and its refusal or loss undoes the sign-in. PASS needs no
    // further request, while REFRESH and NEW leave the decision to a popup.
    switch (verdict.connecttype()) {
        case OneMessage::CONNECT_OK:
            Request(NWMgr::senderM->Send_LoginConnect(kGoogle, id, auth))
                .OnFailure([link = *this](ResultCode) { link.FailedLogOut(); })
                .Then([link = *this](const OneMessage&) { link.Linked(); });
            break;
        case OneMessage::CONNECT_PASS: Linked(); break;
        case OneMessage::CONNECT_REFRESH: AskToLoadOtherAccount(verdict.name()); break;
        case OneMessage::CONNECT_NEW: AskToStartNewAccount(); break;
        default: break;
    }
}

void AccountLink::AskToLoadOtherAccount(const std::string& name) const {
    // Without a name the question uses a text of its own instead of formatting an empty name into
    // the other one.
    const std::string question =
        name.empty() ? DataMgr::GetString("_call_newaccount") : Format(DataMgr::GetString("_call_account"), name);
    const std::string text = DataMgr::GetString("_warning_notconnect_account") + "\r\n" + question;
    SystemUI::ShowPopup(text, SystemPopup::Type::OkCancel, [link = *this](SystemPopup::Answer answer) {
        if (answer == SystemPopup::Answer::Ok) link.SwitchAccount();
        if (answer == SystemPopup::Answer::Cancel) link.FailedLogOut();
    });
}

void AccountLink::AskToStartNewAccount() const {
    const std::string text = DataMgr::GetString("_create_newaccount");
    SystemUI::ShowPopup(text, SystemPopup::Type::Ok, [link = *this](SystemPopup::Answer answer) {
        // Any answer but Ok signs out here, whereas the OkCancel popup above acts on Ok and Cancel
        // alone.
        if (answer == SystemPopup::Answer::Ok) {
            link.SwitchAccount();
        } else {
            link.FailedLogOut();
        }
    });
}

void AccountLink::Linked() const {
    UserInfo::AddConnectAccount(kGoogle, false);
    Call(replaceRequest);
}

// Shared by unlinking, a failed link request and a declined offer, so the device and UserInfo both
// drop the Google account in each case.
void AccountLink::FailedLogOut() const {
    Device::GetSignIn().SignOut();
    UserInfo::DelConnectAccount(kGoogle);
    Call(replaceRequest);
}

void AccountLink::SwitchAccount() const {
    // The old player's data is erased before the new identity is written, so the erasing cannot
    // take the new id with it. LoginChain::Login later reads the id and Code from UserInfo.
    UserInfo::DeleteAccountData();
    UserInfo::RemoveUserInfo();
    UserInfo::SetID(id);
    UserInfo::Code = auth;
    UserInfo::RequestLoginType = kGoogle;
    UserInfo::AddConnectAccount(kGoogle, true);
    Call(goTitle);
}
