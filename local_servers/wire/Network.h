// The servers' sockets: frames over loopback TCP, all served by whichever one thread calls Poll() or RunFor().
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "protocol/Frame.h"

namespace servers {

inline constexpr char kLoopback[] = "127.0.0.1";

/// Names one connection. Numbers are never used twice, so one that outlives its connection is harmless.
using ConnectionId = uint64_t;

class Network {
public:
    struct Receiver {
        std::function<void(ConnectionId, const Frame&)> onFrame;
        /// Called once, also after a connection that sent a bad header was closed for it.
        std::function<void(ConnectionId)> onClosed;
    };

    Network();
    ~Network();

    /// Returns the port that the system chose.
    int Listen(Receiver receiver);
    void Send(ConnectionId connection, const Frame& frame);

    /// Handles what is ready, without waiting.
    void Poll();
    void RunFor(std::chrono::milliseconds duration);

    void CloseConnections();
    /// While not accepting, the ports stay reserved and refuse connections.
    void SetAccepting(bool accepting);

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace servers
