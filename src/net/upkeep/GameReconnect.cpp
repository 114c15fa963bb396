/*
 * Repeats connection attempts on a timer until one succeeds or the limit is reached. Success stops
 * the timer and asks the server to resume the session; running out first looks for moved servers
 * and then asks the player. The subscription and the asking flag together tell whether a reconnect
 * is under way.
 */
#include "net/upkeep/GameReconnect.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "net/NWMgr.h"
#include "net/upkeep/MovedServers.h"
#include "ui/SystemUI.h"

namespace {

constexpr double kAttemptInterval = 2;
constexpr int kAttempts = 6;
constexpr float kReplySeconds = 5;

}  // namespace

void GameReconnect::RequestReConnectGameSever() {
    // The timer is off while the popup is open, so asking is needed to keep a second call from
    // starting attempts behind it.
    if (asking || gameServerReConnectDis.Active()) return;
    SystemUI::SetLoading(true);
    attempts = 0;
    gameServerReConnectDis = Timers::Every(this, kAttemptInterval, [this] { Attempt(); });
}

void GameReconnect::Cancel() {
    gameServerReConnectDis.Cancel();
    asking = false;
}

void GameReconnect::Attempt() {
    ++attempts;
    const auto onResult = [this](bool connected) {
        if (connected) {
            Resume();
        } else if (attempts >= kAttempts) {
            Ask();
        }
    };
    NWMgr::GameServerConnect(WhileAlive(this, onResult), false);
}

void GameReconnect::Resume() {
    // Stops the timer first, so no further attempt is started while the resume request is out.
    Cancel();
    NWMgr::SetObserverPacket(OneMessage::RECONNECT, kReplySeconds, true);
    NWMgr::mainReader.RegistFunc(true, NWMgr::senderM->Reconnect(), [](const OneMessage& reply) {
        SystemUI::SetLoading(false);
        if (reply.result() != OneMessage::RESULT_SUCCESS) NWMgr::GotoTitle(false);
    });
}

void GameReconnect::Ask() {
    if (MovedServers::Follow()) return;
    gameServerReConnectDis.Cancel();
    asking = true;
    SystemUI::SetLoading(false);

    const auto onAnswer = [this](SystemPopup::Answer answer) {
        // Must be cleared before the restart below, or RequestReConnectGameSever would return at
        // once.
        asking = false;
        if (answer == SystemPopup::Answer::Ok) {
            RequestReConnectGameSever();
        } else {
            NWMgr::GotoTitle(false);
        }
    };
    SystemUI::ShowPopup(DataMgr::GetString("_common_request_reconnect"), SystemPopup::Type::OkCancel,
                        WhileAlive(this, onAnswer));
}
