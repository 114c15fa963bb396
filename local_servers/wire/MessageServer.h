// What every server does on its port: turns frames into messages and back, answers version checks and pings, turns a
// Refusal into a reply, and suffers the arranged faults.
#pragma once

#include <string>
#include <vector>

#include "local_servers/wire/Network.h"
#include "protocol/Protocol.h"

namespace servers {

class Backend;
class Complaints;
class Faults;

class MessageServer {
public:
    struct Site {
        Network& network;
        Backend& backend;
        Faults& faults;
        /// Shared by the servers, so that the operator reads one line for all of them.
        Complaints& complaints;
        std::string frameKey;
        /// Where to listen while it is free; 0 for any port.
        int port = 0;
    };

    explicit MessageServer(const Site& site);
    MessageServer(const MessageServer&) = delete;
    virtual ~MessageServer() = default;

    int Port() const { return port; }

    /// Does what is due by the clock.
    virtual void Tick();

protected:
    struct Request {
        ConnectionId connection;
        OneMessage message;
        bool wasEnciphered;
    };

    /// Sends its own reply, or throws a Refusal.
    virtual void Serve(const Request& request) = 0;
    /// Whether a client may begin with this kind on this port. A connection whose first message is not one of these,
    /// enciphered, does not count as signing in (see Network::Spoke).
    virtual bool OpensWith(OneMessage::Type kind) const { return kind == OneMessage::VERSIONCHECK; }
    virtual void OnClosed(ConnectionId) {}

    void Send(ConnectionId connection, OneMessage message);
    /// The peer has shown who it is: see Network::Admit.
    void AdmitConnection(ConnectionId connection) { site.network.Admit(connection); }
    /// The sign-in on this connection has ended without admitting it: see Network::Dismiss.
    void DismissConnection(ConnectionId connection) { site.network.Dismiss(connection); }
    /// Closes the connection once what has been sent to it is written.
    void EndConnection(ConnectionId connection) { site.network.EndAfterSending(connection); }
    /// The connections' clock, which only moves forward.
    std::chrono::milliseconds ConnectionTime() const { return site.network.Now(); }

    Backend& backend;

private:
    struct Delayed {
        int64_t dueMs;
        ConnectionId connection;
        Frame frame;
    };

    void Receive(ConnectionId connection, const Frame& frame);
    void Dispatch(const Request& request);

    Site site;
    int port;
    std::vector<Delayed> delayed;
    bool cutting = false;
};

}  // namespace servers
