// The network manager: the face of the three connections to the rest of the client. It lives from the first title scene
// to the end of the run, and leaves the work to the collaborators that it owns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/IP_Port.h"
#include "engine/core/Event.h"
#include "foundation/DontDestroySingleton.h"
#include "net/MWMgrReader.h"
#include "net/NWMgrSender.h"
#include "net/account/LoginCallbacks.h"

class PendingReplies;

class NWMgr : public DontDestroySingleton<NWMgr> {
public:
    using ConnectResult = std::function<void(bool connected)>;

    NWMgr();
    ~NWMgr() override;

    // To the login server and then the game server, and to the battle server. Neither is ever null.
    static NWMgrSender* const senderM;
    static NWMgrSender* const senderB;
    static inline MWMgrReader mainReader;

    static inline IP_Port iP_Port;
    static inline std::string cdn_url;

    // While it is set, a battle result is its business alone; otherwise the rewards are booked at once.
    static inline std::function<void(const OneMessage&)> OnBattleResult;
    // After a message of mission progress has been applied.
    static inline Event<> OnMissionUpdateRespone;
    // The server holds a seat in an interrupted battle, in the room given.
    static inline Event<int> OnBattleReconnect;
    // The first step of GotoTitle, while the player's state still stands.
    static inline Event<> OnGotoTitle;

    // Each closes its connection at once and opens it anew in the next frame.
    static void LoginServerConnect(ConnectResult resultFunc);
    static void GameServerConnect(ConnectResult resultFunc, bool reconnectTryEnd);
    static void BattleServerConnect(Action Success, Action Failed);

    // `reconnectTryEnd` also ends the attempts to get a lost connection back.
    static void GameServerDisConnect(bool reconnectTryEnd);
    static void BattleServerDisConnect();
    static bool IsOnLoginServer();

    // Signs in on the open login connection and loads the player from the game server. `isSkipLogin` uses the identity
    // that an account switch has left.
    static void Login(LoginType loginType, LoginCallbacks callbacks, bool isSkipLogin);
    // Links the sign-in type to the account, unlinks it, or switches to the account that it belongs to.
    static void AccountConnectRequest(LoginType loginType, Action ReplaceRequest, Action GoTitle);

    // Unless a message of the kind comes in `time` seconds: switches the loading indicator off, runs the callback, and
    // returns to the title if asked. With neither it shows the toast "_request_error". A late reply is still handled.
    static void SetObserverPacket(OneMessage::Type type, float time, bool failedGoIntro, Action failedCallBack = {});
    static PendingReplies& Pending();

    static void GotoTitle(bool isRemoveUserData);
    static void GoToClientUpdate();
    static void ApplicationQuit();

    // Asks a development server for an item.
    static void Send_Cheat(int requestId, int requestCount);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    struct Parts;
    static Parts& Own();

    void ListenToServers();
    void ListenToDevice();
    void RegistHeartbeat();

    static void OnLoginServerDisconnect();
    static void AskToReconnect();
    static void RequestReConnectGameSever();
    static void RequestReConnectBattleSever();

    std::unique_ptr<Parts> parts;
};
