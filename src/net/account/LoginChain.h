// One sign-in: the login request, the move to the game server, the three account records and the server's time.
// It keeps itself alive through the callbacks of its running step.
#pragma once

#include <memory>
#include <string>

#include "net/account/LoginCallbacks.h"

class LoginChain : public std::enable_shared_from_this<LoginChain> {
public:
    static void Login(LoginType loginType, LoginCallbacks callbacks, bool isSkipLogin);

    LoginChain(LoginType loginType, LoginCallbacks callbacks) : loginType(loginType), callbacks(std::move(callbacks)) {}

private:
    using Step = void (LoginChain::*)(const OneMessage& reply);

    void SignInWithGoogle();
    void LoginRequest(const std::string& id, int64_t key, const std::string& auth);
    void OnLogin(const OneMessage& reply);
    void OnAccountCheck(const OneMessage& reply);
    void OnAccountCheckExtend(const OneMessage& reply);
    void OnAccountCheck2(const OneMessage& reply);

    void Await(OneMessage::Type kind, Step next);
    void Fail(ResultCode result);

    LoginType loginType;
    LoginCallbacks callbacks;
    bool onGameServer = false;
    bool failed = false;
};
