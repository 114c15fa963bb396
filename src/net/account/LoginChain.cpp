/*
 * Runs a sign-in as a chain of replies: login, connection to the game server, AccountCheck,
 * AccountCheckExtend, AccountCheck2 and the time measurement, in that order. Each step stores its
 * record in UserInfo and sends the next request through Await, which routes refusals and losses to
 * Fail. A suspended account leaves the chain through a separate one-shot reader that ends in
 * quitting.
 */
#include "net/account/LoginChain.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/AfterFadeIn.h"
#include "net/NWMgr.h"
#include "net/PendingReplies.h"
#include "net/Request.h"
#include "net/account/GoogleLogin.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

// The login server's answer to a suspended account, in place of the login reply.
void OnStopReason(const OneMessage& msg) {
    if (msg.result() != OneMessage::RESULT_ERROR_STOPREASON) return;
    // While AfterFadeIn holds things back, the handler runs again later with its own copy of the
    // message, as the reference is good only during this call.
    if (AfterFadeIn::Held()) return AfterFadeIn::Run([msg] { OnStopReason(msg); });
    // The login wait is dropped before the connection is cut; otherwise the cut would count as a
    // lost reply and report a failed login beside the popup.
    NWMgr::Pending().ForgetAll();
    NWMgr::GameServerDisConnect(true);

    // A reason that this version has no text for is named by its key.
    const std::string reasonKey = Format("_info_game_ban_type_{0}", msg.stopreason().stopreasontype());
    const std::string text =
        Format(DataMgr::GetString("_info_game_ban_descript"), DataMgr::FindString(reasonKey).value_or(reasonKey));
    SystemUI::ShowPopup({.alignment = SystemPopup::Alignment::Left, .content = text},
                        [](SystemPopup::Answer) { NWMgr::ApplicationQuit(); });
}

}  // namespace

void LoginChain::Login(LoginType loginType, LoginCallbacks callbacks, bool isSkipLogin) {
    // The chain must be owned by a shared_ptr from the start, because its steps call
    // shared_from_this.
    const auto chain = std::make_shared<LoginChain>(loginType, std::move(callbacks));
    // Only a player who is already logged in sends the stored key; the other routes send 0.
    // LOGIN_NONE also sends an empty code, while isSkipLogin keeps the stored one.
    if (UserInfo::IsLogined()) {
        chain->LoginRequest(UserInfo::ID(), UserInfo::Key(), UserInfo::Code);
    } else if (isSkipLogin) {
        chain->LoginRequest(UserInfo::ID(), 0, UserInfo::Code);
    } else if (loginType == OneMessage::LOGIN_NONE) {
        chain->LoginRequest(UserInfo::ID(), 0, "");
    } else if (loginType == OneMessage::LOGIN_GOOGLE) {
        chain->SignInWithGoogle();
    }
}

void LoginChain::SignInWithGoogle() {
    GoogleLogin([self = shared_from_this()](const GoogleIdentity& identity) {
        if (!identity.id.empty()) return self->LoginRequest(identity.id, 0, identity.auth);

        // Nothing has been sent to a server yet, so this path calls the callbacks directly instead
        // of going through Fail. Only a cancelled sign-in reaches UserCancel.
        SystemUI::SetLoading(false);
        if (identity.cancelled) {
            Call(self->callbacks.UserCancel);
        } else {
            Call(self->callbacks.LoginFailed, OneMessage::RESULT_ERROR);
        }
    });
}

void LoginChain::LoginRequest(const std::string& id, int64_t key, const std::string& auth) {
    UserInfo::Code = auth;
    Await(NWMgr::senderM->Login(loginType, OneMessage::DEVICE_ETC, id, key, auth, OneMessage::STORE_GOOGLE),
          &LoginChain::OnLogin);
    NWMgr::mainReader.RegistFunc(true, OneMessage::STOPREASON, OnStopReason);
}

void LoginChain::OnLogin(const OneMessage& reply) {
    const auto& login = reply.login();
    UserInfo::SetIDAndKey(login.id(), login.key());
    UserInfo::Code = login.code();
    UserInfo::AddConnectAccount(loginType, false);
    UserInfo::SkipTutorial = login.skiptutorial();
    // The game server's address comes with the login reply and must be in place before
    // GameServerConnect is called.
    NWMgr::iP_Port._GSIp = login.ip();
    NWMgr::iP_Port._GSDomain = login.domain();
    NWMgr::iP_Port._GSPort = login.port();

    const auto onResult = [self = shared_from_this()](bool connected) {
        if (!connected) return Call(self->callbacks.ConnectFailed);
        // Set only once connected. From here on Fail also has to drop the game connection.
        self->onGameServer = true;
        self->Await(NWMgr::senderM->AccountCheck(OneMessage::STORE_GOOGLE), &LoginChain::OnAccountCheck);
    };
    NWMgr::GameServerConnect(onResult, true);
}

void LoginChain::OnAccountCheck(const OneMessage& reply) {
    UserInfo::SetAccount(reply.accountcheck());
    Await(NWMgr::senderM->AccountCheckExtend(), &LoginChain::OnAccountCheckExtend);
}

void LoginChain::OnAccountCheckExtend(const OneMessage& reply) {
    UserInfo::SetAccountCheckExtend(reply.accountcheckextend());
    Await(NWMgr::senderM->AccountCheck2(), &LoginChain::OnAccountCheck2);
}

void LoginChain::OnAccountCheck2(const OneMessage& reply) {
    // Without a connection the measurement would never answer.
    if (!NWMgr::senderM->IsConnect()) return Fail(OneMessage::ERROR_NOREPLAY);

    UserInfo::TimeSync([self = shared_from_this(), record = reply.accountcheck2()](bool synced) {
        if (!synced) return self->Fail(OneMessage::RESULT_MISMATCH_TIME);
        // The last record is stored only after the time has been measured, so a failed measurement
        // leaves it out.
        UserInfo::SetAccount2(record);
        Call(self->callbacks.LoginSuccess);
    });
}

// Waits in the background, so failures show no toast here and are left to LoginFailed. The
// captured self keeps the chain alive until the reply or the loss.
void LoginChain::Await(OneMessage::Type kind, Step next) {
    const auto self = shared_from_this();
    Request(kind)
        .InBackground()
        .OnFailure([self](ResultCode result) { self->Fail(result); })
        .Then([self, next](const OneMessage& reply) {
            // Request still delivers a late success after the loss was reported. Without this
            // check, a chain that has already failed would go on to its next step.
            if (!self->failed) std::invoke(next, *self, reply);
        });
}

void LoginChain::Fail(ResultCode result) {
    failed = true;
    // Half a player is of no use, and must not be what a reconnect resumes.
    if (onGameServer) NWMgr::GameServerDisConnect(true);
    // Called after the disconnect, so a handler that starts another sign-in does not have its
    // connection cut by this one.
    Call(callbacks.LoginFailed, result);
}
