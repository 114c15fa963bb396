/*
 * Reacts to results that concern the whole server. Handle ends the wait for the reply that the
 * message replaces, then shows a toast or popup, or moves the player to the client update, the
 * title or a new sign-in. A terminated server leads from ReconnectAfterTermination to
 * TERMINATION_SERVER, and OnLoginAgainFailed may send control back there for another try.
 */
#include "net/upkeep/ServerWideResults.h"

#include "data/DataMgr.h"
#include "net/AfterFadeIn.h"
#include "net/NWMgr.h"
#include "net/NetMessages.h"
#include "net/PendingReplies.h"
#include "net/upkeep/MovedServers.h"
#include "ui/SystemUI.h"

namespace {

constexpr int kLoginRepeats = 4;

void Toast(std::string_view key) {
    SystemUI::ShowToast(DataMgr::GetString(key));
}

void ShowServerClosed() {
    SystemUI::ShowPopup(DataMgr::GetString("_checking_server"), SystemPopup::Type::Ok, [](SystemPopup::Answer answer) {
        if (answer == SystemPopup::Answer::Ok) NWMgr::ApplicationQuit();
    });
}

// These results decide by themselves how the run goes on.
bool TakesOver(ResultCode result) {
    return result == OneMessage::RESULT_ERROR_CLIENT_VER || result == OneMessage::RESULT_ERROR ||
           result == OneMessage::RESULT_CLOSED_SERVER || result == OneMessage::RESULT_TERMINATION_SERVER;
}

// Servers that are full answer a new connection with this, and close it.
bool TurnsAway(const OneMessage& msg) {
    return msg.type() == OneMessage::NONE && msg.result() == OneMessage::RESULT_BUSY_SERVER;
}

// The message stands in for a reply that will never come.
void EndWaitFor(const OneMessage& msg) {
    if (NWMgr::Pending().Lose(msg.type(), msg.result())) return;
    // Reached only if Lose returned false. A reply awaited by a one-shot handler on the reader has
    // its loading screen taken down here instead.
    if (NWMgr::mainReader.HasOneShot(msg.type())) SystemUI::SetLoading(false);
}

}  // namespace

void ServerWideResults::Handle(const OneMessage& msg) {
    if (TurnsAway(msg)) {
        // Every wait ends now, before the close that follows is seen: the player gets the buttons back, not the
        // question whether to connect again.
        NWMgr::Pending().LoseAll(msg.result());
        return AfterFadeIn::Run([] { Toast("_please_nexttime"); });
    }
    // The message is captured by value, because the reference may be gone when the lambda runs.
    // Handle then starts over with all its checks.
    if (AfterFadeIn::Held()) return AfterFadeIn::Run([msg] { Handle(msg); });
    EndWaitFor(msg);
    switch (msg.result()) {
        case OneMessage::RESULT_ERROR_CLIENT_VER:
            NWMgr::GoToClientUpdate();
            SystemUI::SetLoading(false);
            break;
        case OneMessage::RESULT_ERROR:
            Toast("_error_occurred");
            NWMgr::GotoTitle(false);
            break;
        case OneMessage::RESULT_CHECK_SERVER:
        case OneMessage::RESULT_CLOSING_SERVER: Toast("_begin_servercheck"); break;
        case OneMessage::RESULT_CLOSED_SERVER: ShowServerClosed(); break;
        case OneMessage::RESULT_TERMINATION_SERVER: ReconnectAfterTermination(); break;
        case OneMessage::RESULT_BUSY_SERVER: Toast("_please_nexttime"); break;
        default: break;
    }
}

bool ServerWideResults::TellsPlayer(ResultCode result) {
    // Keep this in step with the switch in Handle. A result named here without a case there would
    // pass in silence, as the request's owner relies on this answer and says nothing.
    return TakesOver(result) || result == OneMessage::RESULT_CHECK_SERVER ||
           result == OneMessage::RESULT_CLOSING_SERVER || result == OneMessage::RESULT_BUSY_SERVER;
}

void ServerWideResults::ReconnectAfterTermination() {
    const auto onResult = [](bool connected) {
        // The game server comes first. If it can't be reached there is no sign-in, and
        // MovedServers takes over.
        if (!connected) return MovedServers::FollowOrQuit(NetMessages::ServerUnreachable());
        SystemUI::SetLoading(false);
        TERMINATION_SERVER(0);
    };
    NWMgr::GameServerConnect(onResult, true);
}

void ServerWideResults::TERMINATION_SERVER(int tryCount) {
    NWMgr::LoginServerConnect([tryCount](bool connected) {
        if (!connected) return NWMgr::GotoTitle(false);
        const LoginCallbacks callbacks{
            .LoginFailed = [tryCount](ResultCode result) { OnLoginAgainFailed(result, tryCount); },
            .ConnectFailed = [] { MovedServers::FollowOrQuit(NetMessages::ServerUnreachable()); },
        };
        NWMgr::Login(OneMessage::LOGIN_NONE, callbacks, false);
    });
}

void ServerWideResults::OnLoginAgainFailed(ResultCode result, int tryCount) {
    // tryCount starts at 0 and goes up to 4, so one termination brings five sign-ins at most. When
    // the fifth is also answered with RESULT_INVALID_PACKET, 4 < 4 fails and the branch below
    // shows the failure and quits.
    if (result == OneMessage::RESULT_INVALID_PACKET && tryCount < kLoginRepeats) {
        TERMINATION_SERVER(tryCount + 1);
    } else if (!TakesOver(result)) {
        // Results that take over are left alone here, or this popup would compete with their own
        // way of going on.
        NetMessages::ShowThenQuit(NetMessages::LoginFailed(result));
    }
}
