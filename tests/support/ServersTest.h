// A fixture with local servers on a clock of its own, and bare clients that talk to them over real sockets.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/network/TcpSocket.h"
#include "local_servers/LocalServers.h"
#include "local_servers/realm/Account.h"
#include "protocol/Frame.h"
#include "protocol/Protocol.h"
#include "tests/support/TemporaryFolder.h"

class BareClient {
public:
    explicit BareClient(servers::LocalServers& localServers) : localServers(localServers) {}

    bool Connect(int port);
    bool IsConnected();

    void SendBytes(std::span<const uint8_t> bytes);
    /// `fields` is the sub-message in the text format: "stageId: 5 isCash: true". A login is enciphered, and so is the
    /// first message on a connection, as the game's are.
    void Send(OneMessage::Type kind, const std::string& fields = "");
    /// The oldest message of that kind that has come, if any.
    std::optional<OneMessage> Take(OneMessage::Type kind);
    /// Sends, and throws unless a reply comes.
    OneMessage Ask(OneMessage::Type kind, const std::string& fields = "");

    /// Asks the login server, as a new guest or with the id and key of the last time.
    OneMessage LogIn();
    /// The whole chain; keeps its records below.
    void SignIn();
    /// The fields of an AccountCheck or a Reconnect.
    std::string Pass() const;

    OneMessage::Login login;
    OneMessage::AccountCheck account;
    OneMessage::AccountCheckExtend extend;
    OneMessage::AccountCheck2 account2;
    OneMessage::DailyRefresh refresh;

private:
    void Receive();

    servers::LocalServers& localServers;
    TcpSocket socket;
    FrameReader reader;
    std::deque<OneMessage> inbox;
    bool hasSpoken = false;
};

class ServersTest : public testing::Test {
protected:
    void Arrange(const std::function<void(const servers::Account&)>& action) { localServers->Arrange(action); }
    /// What the books of the account that signed in last say.
    int64_t Count(int itemId);

    /// New servers on the same home, and a client that has not connected to them yet but remembers its key.
    void Restart();

    int64_t nowMs = 1773489600000;  // 2026-03-14T12:00:00Z
    /// The connections' clock.
    std::chrono::milliseconds steadyMs{0};
    TemporaryFolder home;
    std::optional<servers::LocalServers> localServers{std::in_place, Options()};
    std::optional<BareClient> client{std::in_place, *localServers};

    servers::LocalServers::Options Options();
};

MATCHER_P2(IsItem, id, number, "") {
    return arg.id() == id && arg.number() == number;
}
