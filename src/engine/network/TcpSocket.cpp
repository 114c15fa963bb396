/*
 * Opens non-blocking TCP connections and serves them to a caller that polls. Connect tries the
 * looked-up addresses under one shared deadline and keeps the first that connects and passes the
 * check of its owner. From then on the descriptor is the only state: without one, sending and
 * receiving transfer nothing.
 */
#include "engine/network/TcpSocket.h"

#include <cerrno>
#include <limits>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "engine/core/Log.h"
#include "engine/network/AddressList.h"
#include "engine/network/SocketOwner.h"

namespace {

// The network runs in real time, whatever clock the game is on.
using RealClock = std::chrono::steady_clock;

// Call it right after the failed call, before anything else changes errno. True means that the
// connection itself is still good.
bool ShouldTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

bool WaitUntilWritable(int socket, RealClock::time_point deadline) {
    pollfd watched{.fd = socket, .events = POLLOUT};
    while (true) {
        // Rounded up, so that 0.4 ms left waits 1 ms; rounded down it would be 0 and give up
        // early. A signal leads back here, and the rest of the time is worked out anew.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now());
        if (left.count() <= 0) return false;
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

FileDescriptor ConnectTo(const addrinfo& address, RealClock::time_point deadline) {
    FileDescriptor attempt(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!attempt) return {};
    if (connect(attempt.Get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return {};
    if (!WaitUntilWritable(attempt.Get(), deadline)) return {};

    // A socket also becomes writable when its connection has failed; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(attempt.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return {};

    const int on = 1;
    setsockopt(attempt.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return attempt;
}

}  // namespace

bool TcpSocket::Connect(const std::string& host, int port, std::chrono::milliseconds limit,
                        std::optional<uint32_t> owner) {
    Close();
    if (port <= 0 || port > std::numeric_limits<uint16_t>::max()) return false;
    // Taken before the lookup, so that the time spent there counts too.
    const auto deadline = RealClock::now() + limit;
    const AddressList addresses = LookUpAddresses(host, port);
    for (const addrinfo* address = addresses.get(); address && !descriptor; address = address->ai_next) {
        descriptor = ConnectTo(*address, deadline);
        if (!descriptor || !owner) continue;
        const std::optional<uint32_t> holder = OwnerOfPeer(descriptor.Get());
        // A peer on another computer has no holder here and stays connected.
        if (holder && *holder != *owner) {
            Log::Warning("Port {} on this computer is held by another user's program: nothing is sent there", port);
            // The empty descriptor sends the loop on to the next address.
            descriptor = {};
        }
    }
    return bool(descriptor);
}

void TcpSocket::Close() {
    descriptor = {};
}

void TcpSocket::Shutdown() {
    if (descriptor) shutdown(descriptor.Get(), SHUT_RDWR);
    Close();
}

bool TcpSocket::IsConnected() const {
    if (!descriptor) return false;
    uint8_t next = 0;
    // Peeking leaves the byte for Receive. A result of 0 means that the peer has closed and
    // nothing is left to read.
    const ssize_t peeked = recv(descriptor.Get(), &next, 1, MSG_PEEK);
    return peeked > 0 || (peeked < 0 && ShouldTryAgain());
}

size_t TcpSocket::Available() const {
    int count = 0;
    return descriptor && ioctl(descriptor.Get(), FIONREAD, &count) == 0 ? count : 0;
}

size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
    if (!descriptor) return 0;
    // A failure's -1 becomes 0, the same as nothing to read yet; IsConnected tells which it was.
    return std::max<ssize_t>(recv(descriptor.Get(), buffer.data(), buffer.size(), 0), 0);
}

size_t TcpSocket::Send(ByteView bytes) {
    if (!descriptor) return 0;
    return std::max<ssize_t>(send(descriptor.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
}
