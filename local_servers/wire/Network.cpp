#include "local_servers/wire/Network.h"

#include <algorithm>
#include <array>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace servers {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

constexpr size_t kReadSize = 16 * 1024;

struct Listener {
    Network::Receiver receiver;
    tcp::acceptor acceptor;
    tcp::endpoint address{asio::ip::make_address(kLoopback), 0};

    /// Takes the port, the same one as before if there was one, without listening yet.
    void Bind() {
        if (acceptor.is_open()) acceptor.close();
        acceptor.open(address.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(address);
        address = acceptor.local_endpoint();
    }
};

struct Connection {
    Connection(ConnectionId id, tcp::socket socket, asio::ip::address peer, const Network::Receiver& receiver,
               milliseconds now)
        : id(id),
          socket(std::move(socket)),
          peer(std::move(peer)),
          receiver(receiver),
          openedAt(now),
          lastFrameAt(now) {}

    /// The pending read then fails, which reports the end.
    void Close() {
        closing = true;
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    bool HasOutstayed(milliseconds now) const {
        return now - lastFrameAt >= kIdleTime || (partSince && now - *partSince >= kPartialFrameTime) ||
               (!heard && now - openedAt >= kFirstMessageTime);
    }

    ConnectionId id;
    tcp::socket socket;
    asio::ip::address peer;
    const Network::Receiver& receiver;
    FrameReader reader{kMaxRequestSize};
    std::array<uint8_t, kReadSize> buffer;
    std::deque<std::vector<uint8_t>> unsent;
    size_t unsentSize = 0;
    const milliseconds openedAt;
    milliseconds lastFrameAt;
    /// When the frame that has begun to arrive began.
    std::optional<milliseconds> partSince;
    bool heard = false;
    bool admitted = false;
    bool closing = false;
};

}  // namespace

class Network::Sockets {
public:
    struct Waiting {
        const Listener* listener;
        tcp::socket socket;
        asio::ip::address peer;
        milliseconds since;
    };

    explicit Sockets(Clock clock) : clock(std::move(clock)) {}

    void Accept(Listener& listener) {
        listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !accepting) return;
            if (!error) Open(listener, std::move(socket));
            Accept(listener);
        });
    }

    /// A connection that finds no room waits for some while a connection that has said nothing yet may still speak,
    /// and is told that the servers are full when there will be none.
    void Open(const Listener& listener, tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        if (waiting.size() >= kMaxConnections) return TurnAway(listener, std::move(socket));
        waiting.push_back({&listener, std::move(socket), peer.address(), clock()});
        SeatWaiting();
    }

    /// Oldest first, as far as there is room. Those that have waited as long as a connection has to speak give up.
    void SeatWaiting() {
        const milliseconds now = clock();
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            const Room room = now - entry->since >= kFirstMessageTime ? Room::None : MakeRoom(entry->peer);
            if (room == Room::Later) {
                ++entry;
                continue;
            }
            Waiting taken = std::move(*entry);
            entry = waiting.erase(entry);
            if (room == Room::Made) {
                Serve(*taken.listener, std::move(taken.socket), taken.peer);
            } else {
                TurnAway(*taken.listener, std::move(taken.socket));
            }
        }
    }

    void Serve(const Listener& listener, tcp::socket socket, const asio::ip::address& peer) {
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto connection = std::make_shared<Connection>(++lastId, std::move(socket), peer, listener.receiver, clock());
        connections.emplace(connection->id, connection);
        Read(connection);
    }

    void TurnAway(const Listener& listener, tcp::socket socket) {
        if (listener.receiver.whenFull.empty()) return;
        auto turned = std::make_shared<tcp::socket>(std::move(socket));
        asio::async_write(*turned, asio::buffer(listener.receiver.whenFull), [turned](asio::error_code, size_t) {
            asio::error_code ignored;
            turned->shutdown(tcp::socket::shutdown_both, ignored);
            turned->close(ignored);
        });
    }

    enum class Room { Made, Later, None };

    /// Where the peer's address, or all of them, hold as many connections as they may: closes the oldest one that has
    /// had its time to speak and said nothing; else, while one may still speak, there may be room later; else closes
    /// the oldest one that has not been admitted.
    Room MakeRoom(const asio::ip::address& peer) {
        const auto isOpen = [](const Connection& connection) { return !connection.closing; };
        const auto isFromPeer = [&](const Connection& connection) {
            return isOpen(connection) && connection.peer == peer;
        };
        const Room forPeer = Fit(isFromPeer, kMaxConnectionsPerAddress);
        return forPeer == Room::Made ? Fit(isOpen, kMaxConnections) : forPeer;
    }

    Room Fit(const auto& counts, size_t limit) {
        const auto counted = [&](const auto& entry) { return counts(*entry.second); };
        if (static_cast<size_t>(std::ranges::count_if(connections, counted)) < limit) return Room::Made;
        const auto oldest = [&](const auto& test) {
            return std::ranges::find_if(connections,
                                        [&](const auto& entry) { return counted(entry) && test(*entry.second); });
        };
        const milliseconds now = clock();
        const auto silent = [](const Connection& connection) { return !connection.heard && !connection.admitted; };
        const auto quiet = [&](const Connection& connection) {
            return silent(connection) && now - connection.openedAt >= kTimeToSpeak;
        };
        if (const auto found = oldest(quiet); found != connections.end()) {
            found->second->Close();
            return Room::Made;
        }
        if (oldest(silent) != connections.end()) return Room::Later;
        if (const auto found = oldest([](const Connection& connection) { return !connection.admitted; });
            found != connections.end()) {
            found->second->Close();
            return Room::Made;
        }
        return Room::None;
    }

    void Read(const std::shared_ptr<Connection>& connection) {
        const auto onRead = [this, connection](asio::error_code error, size_t count) {
            if (error) {
                connection->Close();
                connections.erase(connection->id);
                connection->receiver.onClosed(connection->id);
                return;
            }
            connection->reader.Append({connection->buffer.data(), count});
            bool framed = false;
            while (const auto frame = connection->reader.Next()) {
                framed = true;
                connection->receiver.onFrame(connection->id, *frame);
            }
            if (connection->reader.SawBadHeader()) connection->Close();
            Stamp(*connection, framed);
            Read(connection);
        };
        connection->socket.async_read_some(asio::buffer(connection->buffer), onRead);
    }

    /// Notes when the connection last sent a whole frame, and when the part that is waiting began.
    void Stamp(Connection& connection, bool framed) {
        const milliseconds now = clock();
        if (framed) connection.lastFrameAt = now;
        if (framed || !connection.reader.HoldsPart()) connection.partSince.reset();
        if (connection.reader.HoldsPart() && !connection.partSince) connection.partSince = now;
    }

    void Write(const std::shared_ptr<Connection>& connection) {
        const auto onWritten = [this, connection](asio::error_code error, size_t) {
            if (error) return connection->Close();
            connection->unsentSize -= connection->unsent.front().size();
            connection->unsent.pop_front();
            if (!connection->unsent.empty()) Write(connection);
        };
        asio::async_write(connection->socket, asio::buffer(connection->unsent.front()), onWritten);
    }

    void CloseOutstaying() {
        const milliseconds now = clock();
        for (const auto& [id, connection] : connections) {
            if (!connection->closing && connection->HasOutstayed(now)) connection->Close();
        }
    }

    Clock clock;
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::list<Listener> listeners;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;  // by age, as ids only grow
    /// Taken, but neither served nor read yet.
    std::deque<Waiting> waiting;
    ConnectionId lastId = 0;
    bool accepting = true;
};

Network::Network(Clock clock) : sockets(std::make_unique<Sockets>(std::move(clock))) {}

Network::~Network() = default;

int Network::Listen(Receiver receiver, int port) {
    Listener& listener =
        sockets->listeners.emplace_back(Listener{std::move(receiver), tcp::acceptor(sockets->context)});
    listener.address.port(static_cast<asio::ip::port_type>(port));
    try {
        listener.Bind();
    } catch (const asio::system_error&) {
        if (port == 0) throw;
        listener.address.port(0);  // another program has it now
        listener.Bind();
    }
    listener.acceptor.listen();
    sockets->Accept(listener);
    return listener.address.port();
}

void Network::Send(ConnectionId connection, const Frame& frame) {
    const auto found = sockets->connections.find(connection);
    if (found == sockets->connections.end() || found->second->closing) return;

    Connection& target = *found->second;
    std::vector<uint8_t> bytes = frame.Encode();
    // A peer that lets this much pile up has stopped reading.
    if (!target.unsent.empty() && target.unsentSize + bytes.size() > kMaxUnsentSize) return target.Close();
    target.unsentSize += bytes.size();
    target.unsent.push_back(std::move(bytes));
    if (target.unsent.size() == 1) sockets->Write(found->second);
}

void Network::Heard(ConnectionId connection) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        found->second->heard = true;
    }
}

void Network::Admit(ConnectionId connection) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        found->second->admitted = found->second->heard = true;
    }
}

std::chrono::milliseconds Network::Now() const {
    return sockets->clock();
}

void Network::Poll() {
    sockets->CloseOutstaying();
    sockets->SeatWaiting();
    // A round may queue work whose socket is looked at only by the next.
    while (sockets->context.poll() > 0) {
    }
}

void Network::RunFor(std::chrono::milliseconds duration) {
    sockets->CloseOutstaying();
    sockets->SeatWaiting();
    sockets->context.run_for(duration);
}

void Network::CloseConnections() {
    for (const auto& [id, connection] : sockets->connections) connection->Close();
    sockets->waiting.clear();
}

void Network::SetAccepting(bool accepting) {
    if (std::exchange(sockets->accepting, accepting) == accepting) return;
    for (Listener& listener : sockets->listeners) {
        if (accepting) {
            listener.acceptor.listen();
            sockets->Accept(listener);
        } else {
            listener.Bind();
        }
    }
}

}  // namespace servers
