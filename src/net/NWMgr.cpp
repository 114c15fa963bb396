/*
 * Ties the connections to the rest of the client. Two lines serve three servers: the main line
 * goes to the login server and later to the game server, and the other to the battle server. Init
 * builds Parts, which holds the lines and the collaborators, and then hooks up messages, device
 * events and the heartbeat; the static methods reach all this through Own. A lost connection leads
 * to a question, a reconnect or a return to the title, depending on the server, and GotoTitle
 * takes down connections and player state in a fixed order.
 */
#include "net/NWMgr.h"

#include "data/DataMgr.h"
#include "engine/Engine.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Desktop.h"
#include "engine/device/PushService.h"
#include "engine/device/SignInService.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/Deployment.h"
#include "net/AfterFadeIn.h"
#include "net/PendingReplies.h"
#include "net/PlayerRequestsOnline.h"
#include "net/Request.h"
#include "net/StandingHandlers.h"
#include "net/account/AccountLink.h"
#include "net/account/LinkRequests.h"
#include "net/account/LoginChain.h"
#include "net/upkeep/GameReconnect.h"
#include "net/upkeep/ResponseWatchdogs.h"
#include "net/upkeep/ServerLine.h"
#include "net/upkeep/ServerWideResults.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(NWMgr);

namespace {

constexpr double kHeartbeatCheckSeconds = 1;
// Eight minutes. As the check runs once a second, the ping follows within about a second of that.
constexpr int64_t kHeartbeatSilenceMs = 480'000;

NWMgrSender mainSender;
NWMgrSender battleSender;

}  // namespace

NWMgrSender* const NWMgr::senderM = &mainSender;
NWMgrSender* const NWMgr::senderB = &battleSender;

// Activity stands before the two lines because they are constructed with a reference to it, and
// members are built in the order of declaration.
struct NWMgr::Parts {
    Connector::Activity activity;
    ServerLine mainCnt{mainSender, activity};
    ServerLine battleCnt{battleSender, activity};
    bool onLoginServer = false;
    bool battleDecided = false;

    PendingReplies pending;
    ResponseWatchdogs watchdogs;
    GameReconnect reconnect;
    LinkRequests links;
    PlayerRequestsOnline playerRequests;
};

// Defined here and not in the header, since unique_ptr needs the complete Parts to destroy it.
NWMgr::NWMgr() = default;
NWMgr::~NWMgr() = default;

NWMgr::Parts& NWMgr::Own() {
    if (!IsExists()) throw std::logic_error("The network is used before the title scene has set it up");
    return *Instance()->parts;
}

void NWMgr::Init() {
    // Comes before the listeners and the heartbeat, which all use it.
    parts = std::make_unique<Parts>();

    const Deployment& deployment = Deployment::Current();
    iP_Port = IP_Port(deployment.loginV4Address, deployment.loginV6Address, deployment.loginPort, "",
                      deployment.gamePort, deployment.battlePort);
    cdn_url = deployment.cdnUrl;

    PlayerRequests::Plug(&parts->playerRequests);
    ListenToServers();
    ListenToDevice();
    RegistHeartbeat();
}

void NWMgr::OnDestroy() {
    // An instance that is not the singleton must leave the shared reader and the plugged requests
    // alone.
    if (!IsTheInstance()) return;

    parts->mainCnt.Shutdown();
    parts->battleCnt.Shutdown();
    // The plugged pointer leads into parts, so it has to go before parts does.
    PlayerRequests::Plug(nullptr);
    mainReader.DelAll();
    OnBattleResult = nullptr;
}

void NWMgr::ListenToServers() {
    mainReader.onServerWideResult.Add(this, ServerWideResults::Handle);
    mainReader.onRead.Add(this, [this](OneMessage::Type type) {
        parts->watchdogs.OnRead(type);
        // Remembered so that the loss of the battle connection after the result is not reported to
        // the player.
        if (type == OneMessage::BATTLERESULT) parts->battleDecided = true;
    });
    StandingHandlers::RegistReader(mainReader);
}

void NWMgr::ListenToDevice() {
    Device::GetSignIn().Configure(Deployment::Current().signInClientId);
    Device::GetDeepLinks().Listen(WhileAlive(this, [this](const std::string& url) { parts->links.UrlReceived(url); }));
    Device::GetPush().onMessage = [](const std::string& body) {
        if (!body.empty()) SystemUI::ShowBoardMessage(body, false);
    };
    Device::GetPush().CheckDependencies({});

    Engine::FocusChanged().Add(this, [this](bool focus) {
        if (!focus) return;
        // Messages may have piled up while the app was in the background; reading one a frame
        // would play them out slowly.
        parts->activity.readAllMsg = true;
        UserInfo::TimeSync();
    });
}

void NWMgr::RegistHeartbeat() {
    // Counts the silence from now; the initial zero would be measured from the start of the clock.
    parts->activity.lastSendTick = Time::SteadyMs();
    Timers::Every(this, kHeartbeatCheckSeconds, [this] {
        if (Time::SteadyMs() - parts->activity.lastSendTick <= kHeartbeatSilenceMs) return;
        senderM->Ping();
        // Set here as well, so that a ping which does not get out is not repeated at every check.
        parts->activity.lastSendTick = Time::SteadyMs();
    });
}

void NWMgr::LoginServerConnect(ConnectResult resultFunc) {
    // Login and game server share the main line, so whatever is open on it is closed first, and
    // attempts to reconnect to the game server end.
    GameServerDisConnect(true);
    Own().onLoginServer = true;
    Own().mainCnt.Open(iP_Port.LSIp(), iP_Port._LSPort, OnLoginServerDisconnect, std::move(resultFunc));
}

void NWMgr::GameServerConnect(ConnectResult resultFunc, bool reconnectTryEnd) {
    // With false, a reconnect in progress survives the closing of the old connection.
    GameServerDisConnect(reconnectTryEnd);
    Own().onLoginServer = false;
    Own().mainCnt.Open(iP_Port.GSIp(), iP_Port._GSPort, RequestReConnectGameSever, std::move(resultFunc));
}

void NWMgr::BattleServerConnect(Action Success, Action Failed) {
    // A result left from the last battle would otherwise hide a loss of this connection.
    Own().battleDecided = false;
    Own().battleCnt.Open(iP_Port.BSIp(), iP_Port._BSPort, RequestReConnectBattleSever,
                         [Success = std::move(Success), Failed = std::move(Failed)](bool connected) {
                             Call(connected ? Success : Failed);
                         });
}

void NWMgr::GameServerDisConnect(bool reconnectTryEnd) {
    if (reconnectTryEnd) Own().reconnect.Cancel();
    SystemUI::SetLoading(false);
    Own().mainCnt.Close();
    // Comes after the closing, so that whoever learns of a lost reply already finds the connection
    // closed.
    Pending().LoseAll();
}

void NWMgr::BattleServerDisConnect() {
    Own().battleCnt.Close();
}

bool NWMgr::IsOnLoginServer() {
    // The flag alone is not enough, as it stays set when the connection drops.
    return Own().onLoginServer && senderM->IsConnect();
}

void NWMgr::OnLoginServerDisconnect() {
    // Forgotten before the disconnect, whose LoseAll would otherwise report each waiting request
    // as lost on top of the question to the player.
    Pending().ForgetAll();
    GameServerDisConnect(true);
    // The question waits until the title has faded in; the connection is already closed by then.
    AfterFadeIn::Run(AskToReconnect);
}

void NWMgr::AskToReconnect() {
    const std::string question = DataMgr::GetString("_common_request_reconnect");
    SystemUI::ShowPopup(question, SystemPopup::Type::OkCancel, [](SystemPopup::Answer answer) {
        if (answer == SystemPopup::Answer::Ok) {
            GotoTitle(false);
        } else {
            ApplicationQuit();
        }
    });
}

void NWMgr::RequestReConnectGameSever() {
    Pending().LoseAll();
    // A sign-in that has just lost its reply gives the connection up.
    if (Own().mainCnt.IsInUse()) Own().reconnect.RequestReConnectGameSever();
}

void NWMgr::RequestReConnectBattleSever() {
    // The connector reports a loss in every frame until it is disconnected, so this comes first,
    // even when the battle is decided.
    BattleServerDisConnect();
    // Once the result is in, the end of the connection needs no message and no return to the
    // title.
    if (Own().battleDecided) return;

    SystemUI::SetLoading(false);
    SystemUI::ShowPopup(DataMgr::GetString("_common_disconnect_server"), SystemPopup::Type::Ok,
                        [](SystemPopup::Answer) { GotoTitle(false); });
}

void NWMgr::Login(LoginType loginType, LoginCallbacks callbacks, bool isSkipLogin) {
    LoginChain::Login(loginType, std::move(callbacks), isSkipLogin);
}

void NWMgr::AccountConnectRequest(LoginType loginType, Action ReplaceRequest, Action GoTitle) {
    AccountLink::AccountConnectRequest(loginType, std::move(ReplaceRequest), std::move(GoTitle));
}

void NWMgr::SetObserverPacket(OneMessage::Type type, float time, bool failedGoIntro, Action failedCallBack) {
    Own().watchdogs.Arm(type, time, [=, failedCallBack = std::move(failedCallBack)] {
        SystemUI::SetLoading(false);
        // Runs before a return to the title, so the callback still finds the player's state.
        Call(failedCallBack);
        if (failedGoIntro) {
            GotoTitle(false);
        } else if (!failedCallBack) {
            Request::ShowError();
        }
    });
}

PendingReplies& NWMgr::Pending() {
    return Own().pending;
}

void NWMgr::GotoTitle(bool isRemoveUserData) {
    OnGotoTitle.Raise();
    // Must precede GameServerDisConnect, which would tell the waiting requests of their loss while
    // the scene is being left.
    Pending().ForgetAll();
    // Left armed, this watchdog would send the player back a second time.
    Own().watchdogs.OnRead(OneMessage::RECONNECT);
    GameServerDisConnect(true);
    // With both lines closed before the player's state is removed, no later message can be applied
    // to it.
    BattleServerDisConnect();

    // Only this branch removes the stored data and the sign-in type; the player's info below goes
    // in either case.
    if (isRemoveUserData) {
        UserInfo::RemoveUserData();
        UserInfo::RemoveLocalData();
        UserInfo::SetLoginType(OneMessage::LOGIN_NONE);
    }
    UserInfo::RemoveUserInfo();
    SystemUI::AllClearPopup();
    Scenes::Load("Title");
}

// Opening the store page leaves the client running; only the other answer quits it.
void NWMgr::GoToClientUpdate() {
    const SystemPopup::PopupSetting setting{.buttonType = SystemPopup::Type::OkCancel,
                                            .content = DataMgr::GetString("_common_update_app"),
                                            .immediatelyClose = false};
    SystemUI::ShowPopup(setting, [](SystemPopup::Answer answer) {
        if (answer == SystemPopup::Answer::Ok) {
            Device::GetDesktop().OpenUrl(Deployment::Current().storeUrl);
        } else {
            ApplicationQuit();
        }
    });
}

void NWMgr::ApplicationQuit() {
    Engine::Quit();
}

void NWMgr::Send_Cheat(int requestId, int requestCount) {
    Request(senderM->Send_Cheat(requestId, requestCount)).InBackground().Then([](const OneMessage& reply) {
        // Books what the reply contains and not what was asked for, so the server decides what is
        // added.
        UserInfo::AddItem(reply.cheat().itemcontent());
    });
}
