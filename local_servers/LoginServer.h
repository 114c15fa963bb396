// Finds or makes the account of whoever signs in, and sends them on to the game server with a login code.
#pragma once

#include "local_servers/wire/MessageServer.h"

namespace servers {

class LoginServer final : public MessageServer {
public:
    LoginServer(const Site& site, int gamePort) : MessageServer(site), gamePort(gamePort) {}

    /// Every new player is offered to skip the tutorials, as one who starts over is.
    bool offersSkipToNewcomers = false;
    /// Where those who sign in are sent.
    int gamePort;

private:
    void Serve(const Request& request) override;
    bool OpensWith(OneMessage::Type kind) const override {
        return kind == OneMessage::VERSIONCHECK || kind == OneMessage::LOGIN;
    }
};

}  // namespace servers
