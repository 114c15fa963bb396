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
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "local_servers/wire/FairShare.h"
#include "local_servers/wire/PeerOwner.h"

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
    Connection(ConnectionId id, tcp::socket socket, Peer peer, const Network::Receiver& receiver, milliseconds now)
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
               (!openedRightly && now - openedAt >= kFirstMessageTime);
    }

    /// Whether it may be closed to make room for a newer connection of its peer.
    bool Yields(milliseconds now) const {
        if (ending) return true;
        if (admitted) return false;
        if (!spoke) return now - openedAt >= kTimeToSpeak;
        if (openedRightly && !dismissed) return now - openedAt >= kSignInTime && unsent.empty();
        return !openedRightly || unsent.empty();
    }

    /// Whether it may yet begin a sign-in, and so may not be closed to make room until it has had its time.
    bool MaySpeak(milliseconds now) const { return !spoke && now - openedAt < kTimeToSpeak; }

    ConnectionId id;
    tcp::socket socket;
    Peer peer;
    const Network::Receiver& receiver;
    FrameReader reader{kMaxRequestSize};
    std::array<uint8_t, kReadSize> buffer;
    std::deque<std::vector<uint8_t>> unsent;
    size_t unsentSize = 0;
    const milliseconds openedAt;
    milliseconds lastFrameAt;
    /// When the frame that has begun to arrive began.
    std::optional<milliseconds> partSince;
    bool spoke = false;
    bool openedRightly = false;
    bool dismissed = false;
    bool admitted = false;
    bool closing = false;
    /// Closes once `unsent` is written, or at once to make room.
    bool ending = false;
};

}  // namespace

class Network::Sockets {
public:
    struct Waiting {
        const Listener* listener;
        tcp::socket socket;
        Peer peer;
        milliseconds since;
    };

    Sockets(Clock clock, PeerUser users) : clock(std::move(clock)), users(std::move(users)) {}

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
        Peer owner = PeerOf(users, socket, peer);
        if (!TakeShare(owner)) return TurnAway(listener, std::move(socket));
        waiting.push_back({&listener, std::move(socket), std::move(owner), clock()});
        SeatWaiting();
    }

    /// Whether a new connection of `peer` may be held, served or waiting, by the fair share of each peer: one that is
    /// not signed in gives up its place where it must.
    bool TakeShare(const Peer& peer) {
        std::map<Peer, size_t> held;
        for (const auto& [id, connection] : connections) {
            if (!connection->closing) ++held[connection->peer];
        }
        for (const Waiting& entry : waiting) ++held[entry.peer];
        return servers::TakeShare(std::move(held), peer, kMaxConnections,
                                  [this](const Peer& holder) { return GiveUpNewest(holder); });
    }

    /// Turns away the newest connection of the peer that is not signed in, waiting or served; false where there is
    /// none.
    bool GiveUpNewest(const Peer& peer) {
        const auto waits = std::ranges::find_if(waiting.rbegin(), waiting.rend(),
                                                [&](const Waiting& entry) { return entry.peer == peer; });
        if (waits != waiting.rend()) {
            Waiting given = std::move(*waits);
            waiting.erase(std::next(waits).base());
            TurnAway(*given.listener, std::move(given.socket));
            return true;
        }
        const auto served = std::ranges::find_if(connections.rbegin(), connections.rend(), [&](const auto& entry) {
            const Connection& connection = *entry.second;
            return connection.peer == peer && !connection.closing && !connection.admitted;
        });
        if (served == connections.rend()) return false;
        TellFull(*served->second);
        return true;
    }

    /// Closes a served connection to make room for another peer's, with word that the servers are full where nothing
    /// else is being written to it.
    void TellFull(Connection& connection) {
        const std::vector<uint8_t>& whenFull = connection.receiver.whenFull;
        if (connection.unsent.empty() && !whenFull.empty()) {
            asio::error_code ignored;
            connection.socket.non_blocking(true, ignored);
            connection.socket.write_some(asio::buffer(whenFull), ignored);
        }
        connection.Close();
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

    void Serve(const Listener& listener, tcp::socket socket, const Peer& peer) {
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto connection = std::make_shared<Connection>(++lastId, std::move(socket), peer, listener.receiver, clock());
        connections.emplace(connection->id, connection);
        Read(connection);
    }

    /// Tells the connection that the servers are full, and closes it once the peer has read that and hung up, or
    /// after kTurnedAwayTime. Closed with what the peer sent still unread, it would be reset, and the peer might
    /// never read why; those turned away beyond kMaxConnections at once are closed at once all the same.
    void TurnAway(const Listener& listener, tcp::socket socket) {
        if (listener.receiver.whenFull.empty() || turnedAway >= kMaxConnections) return;
        auto turned = std::make_shared<TurnedAway>(std::move(socket), context, turnedAway);
        turned->timer.expires_after(kTurnedAwayTime);
        turned->timer.async_wait([turned](asio::error_code) { turned->Close(); });
        asio::async_write(turned->socket, asio::buffer(listener.receiver.whenFull),
                          [turned](asio::error_code error, size_t) {
                              asio::error_code ignored;
                              turned->socket.shutdown(tcp::socket::shutdown_send, ignored);
                              if (error) return turned->Close();
                              Drain(turned);
                          });
    }

    /// A connection that has been told that the servers are full, and is left to read it.
    struct TurnedAway {
        TurnedAway(tcp::socket socket, asio::io_context& context, size_t& open)
            : socket(std::move(socket)), timer(context), open(open) {
            ++open;
        }

        void Close() {
            if (std::exchange(closed, true)) return;
            --open;
            asio::error_code ignored;
            socket.close(ignored);
            timer.cancel();
        }

        tcp::socket socket;
        asio::steady_timer timer;
        size_t& open;
        bool closed = false;
        std::array<uint8_t, 512> unread{};
    };

    /// Reads and forgets what the peer sends until it hangs up.
    static void Drain(const std::shared_ptr<TurnedAway>& turned) {
        turned->socket.async_read_some(asio::buffer(turned->unread), [turned](asio::error_code error, size_t) {
            if (error) return turned->Close();
            Drain(turned);
        });
    }

    enum class Room { Made, Later, None };

    /// Where the peer, or all of them, hold as many connections as they may: closes the oldest one that yields (one
    /// that opened wrongly, is done, or has had its time to speak and said nothing); else, while one may still speak,
    /// there may be room later. A sign-in under way, and an admitted connection, never make room.
    Room MakeRoom(const Peer& peer) {
        return Fit([&](const Connection& connection) { return !connection.closing && connection.peer == peer; },
                   kMaxConnectionsPerPeer);
    }

    Room Fit(const auto& counts, size_t limit) {
        const auto counted = [&](const auto& entry) { return counts(*entry.second); };
        if (static_cast<size_t>(std::ranges::count_if(connections, counted)) < limit) return Room::Made;
        const auto oldest = [&](const auto& test) {
            return std::ranges::find_if(connections,
                                        [&](const auto& entry) { return counted(entry) && test(*entry.second); });
        };
        const milliseconds now = clock();
        if (const auto found = oldest([now](const Connection& connection) { return connection.Yields(now); });
            found != connections.end()) {
            found->second->Close();
            return Room::Made;
        }
        const bool maySpeak =
            oldest([now](const Connection& connection) { return connection.MaySpeak(now); }) != connections.end();
        return maySpeak ? Room::Later : Room::None;
    }

    void Read(const std::shared_ptr<Connection>& connection) {
        const auto onRead = [this, connection](asio::error_code error, size_t count) {
            // Closed in the turn in which this read was done, to make room or for its time: what it read is not heard.
            if (error || connection->closing) {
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
            if (!connection->unsent.empty()) return Write(connection);
            if (connection->ending) connection->Close();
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
    PeerUser users;
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::list<Listener> listeners;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;  // by age, as ids only grow
    /// Taken, but neither served nor read yet.
    std::deque<Waiting> waiting;
    ConnectionId lastId = 0;
    /// Turned away, and not closed yet.
    size_t turnedAway = 0;
    bool accepting = true;
};

Network::Network(Clock clock, PeerUser peerUser)
    : sockets(std::make_unique<Sockets>(std::move(clock), peerUser ? std::move(peerUser) : OwnerOfPeer)) {}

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
    if (found == sockets->connections.end() || found->second->closing || found->second->ending) return;

    Connection& target = *found->second;
    std::vector<uint8_t> bytes = frame.Encode();
    // A peer that lets this much pile up beyond the frame being written has stopped reading.
    const size_t beyondWritten = target.unsent.empty() ? 0 : target.unsentSize - target.unsent.front().size();
    if (!target.unsent.empty() && beyondWritten + bytes.size() > kMaxUnsentSize) return target.Close();
    target.unsentSize += bytes.size();
    target.unsent.push_back(std::move(bytes));
    if (target.unsent.size() == 1) sockets->Write(found->second);
}

void Network::Spoke(ConnectionId connection, bool opensRightly) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        Connection& speaker = *found->second;
        if (!std::exchange(speaker.spoke, true)) speaker.openedRightly = opensRightly;
    }
}

void Network::Dismiss(ConnectionId connection) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        found->second->dismissed = true;
    }
}

void Network::Admit(ConnectionId connection) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        Connection& admitted = *found->second;
        admitted.admitted = admitted.openedRightly = admitted.spoke = true;
    }
}

bool Network::IsAdmitted(ConnectionId connection) const {
    const auto found = sockets->connections.find(connection);
    return found != sockets->connections.end() && found->second->admitted;
}

void Network::EndAfterSending(ConnectionId connection) {
    if (const auto found = sockets->connections.find(connection); found != sockets->connections.end()) {
        Connection& ended = *found->second;
        ended.ending = true;
        if (ended.unsent.empty()) ended.Close();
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
