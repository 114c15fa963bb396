// The servers' sockets: frames over loopback TCP, all served by whichever one thread calls Poll() or RunFor().
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/Frame.h"

namespace servers {

inline constexpr char kLoopback[] = "127.0.0.1";

// What peers may hold of the login, game and battle servers together; see docs/servers.md. A player holds one or two
// connections, and one more for a moment while signing in. A peer is the user whose process connects, where the system
// can say; else its address.
/// Connections served to one peer at once; more of them wait.
inline constexpr std::size_t kMaxConnectionsPerPeer = 32;
/// Connections served or waiting, of all peers. When they are all taken, a peer that holds less than an even share of
/// them takes the place of the newest one not signed in of the peer that holds the most.
inline constexpr std::size_t kMaxConnections = 128;
/// The payload of one frame from a peer. A published picture, the largest request, takes a few kilobytes.
inline constexpr std::size_t kMaxRequestSize = 64 * 1024;
/// The replies and pushes that a peer has not taken yet, beyond the one being written.
inline constexpr std::size_t kMaxUnsentSize = 256 * 1024;
/// A connection that sends no whole frame for this long is closed. A client pings after 8 minutes of silence.
inline constexpr std::chrono::minutes kIdleTime(10);
/// A frame that has begun must be whole within this time.
inline constexpr std::chrono::seconds kPartialFrameTime(30);
/// A connection must have opened rightly (see Network::Spoke) this soon after it opened. A client speaks at once.
inline constexpr std::chrono::seconds kFirstMessageTime(5);
/// A connection that has said nothing yet is closed to make room for another only once it has been open this long;
/// until then, a new one that finds no room waits (for kFirstMessageTime at most).
inline constexpr std::chrono::seconds kTimeToSpeak(1);
/// A sign-in under way keeps its place against its peer's newer connections for this long after it opened, pings or
/// not; then it is closed to make room as one that is done. A client signs in within a second or two.
inline constexpr std::chrono::seconds kSignInTime(20);
/// A connection that is turned away is closed once it has read why, or after this long.
inline constexpr std::chrono::seconds kTurnedAwayTime(2);

/// The user whose process holds the other end of a loopback connection, from its addresses and ports, IPv4 in the
/// network's order of bytes; none where the system can't say. OwnerOfPeer asks the system.
using PeerUser =
    std::function<std::optional<uint32_t>(uint32_t peer, uint16_t peerPort, uint32_t local, uint16_t localPort)>;

/// Names one connection. Numbers are never used twice, so one that outlives its connection is harmless.
using ConnectionId = uint64_t;

class Network {
public:
    /// Only moves forward; the time limits run on it.
    using Clock = std::function<std::chrono::milliseconds()>;

    struct Receiver {
        std::function<void(ConnectionId, const Frame&)> onFrame;
        /// Called once, also after a connection that sent a bad header was closed for it.
        std::function<void(ConnectionId)> onClosed;
        /// An encoded frame, sent to a connection that finds no room before it is closed.
        std::vector<uint8_t> whenFull;
    };

    explicit Network(Clock clock, PeerUser peerUser = {});
    ~Network();

    /// Listens on `port` while that is free, else on one that the system chooses; returns the port taken.
    int Listen(Receiver receiver, int port = 0);
    void Send(ConnectionId connection, const Frame& frame);

    /// What the first frame of a connection was. One that `opensRightly` (its port's first message, enciphered with
    /// the servers' key) begins a sign-in, which its own peer's newer connections do not close to make room until
    /// kSignInTime after it opened. One that opened with anything else is the first closed to make room, as is one that
    /// has had its time to speak and said nothing, and it is closed if it has not opened rightly kFirstMessageTime
    /// after it opened. Later frames change nothing.
    void Spoke(ConnectionId connection, bool opensRightly);
    /// A sign-in that has ended on this connection without admitting it, refused or done: once what was sent to it has
    /// gone, it is closed to make room as one that opened wrongly is, though never for its time.
    void Dismiss(ConnectionId connection);
    /// A connection whose peer has shown who it is (signed in, or seated in a battle): the limits on connections never
    /// close it to make room.
    void Admit(ConnectionId connection);
    bool IsAdmitted(ConnectionId connection) const;
    /// Closes the connection once what has been sent to it is written, or sooner to make room; sends nothing more to
    /// it.
    void EndAfterSending(ConnectionId connection);
    std::chrono::milliseconds Now() const;

    /// Handles what is ready, without waiting, and closes the connections that have outstayed their time.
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
