#include "local_servers/wire/Network.h"

#include <array>
#include <deque>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace servers {
namespace {

using asio::ip::tcp;

constexpr size_t kReadSize = 16 * 1024;
/// A peer that lets this many frames pile up has stopped reading.
constexpr size_t kMaxUnsentFrames = 4096;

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
    ConnectionId id;
    tcp::socket socket;
    const Network::Receiver& receiver;
    FrameReader reader;
    std::array<uint8_t, kReadSize> buffer;
    std::deque<std::vector<uint8_t>> unsent;

    /// The pending read then fails, which reports the end.
    void Close() {
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
};

}  // namespace

class Network::Sockets {
public:
    void Accept(Listener& listener) {
        listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !accepting) return;
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                auto connection =
                    std::make_shared<Connection>(Connection{++lastId, std::move(socket), listener.receiver});
                connections.emplace(connection->id, connection);
                Read(connection);
            }
            Accept(listener);
        });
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
            while (const auto frame = connection->reader.Next()) connection->receiver.onFrame(connection->id, *frame);
            if (connection->reader.SawBadHeader()) connection->Close();
            Read(connection);
        };
        connection->socket.async_read_some(asio::buffer(connection->buffer), onRead);
    }

    void Write(const std::shared_ptr<Connection>& connection) {
        const auto onWritten = [this, connection](asio::error_code error, size_t) {
            if (error) return connection->Close();
            connection->unsent.pop_front();
            if (!connection->unsent.empty()) Write(connection);
        };
        asio::async_write(connection->socket, asio::buffer(connection->unsent.front()), onWritten);
    }

    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::list<Listener> listeners;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    bool accepting = true;
};

Network::Network() : sockets(std::make_unique<Sockets>()) {}

Network::~Network() = default;

int Network::Listen(Receiver receiver) {
    Listener& listener =
        sockets->listeners.emplace_back(Listener{std::move(receiver), tcp::acceptor(sockets->context)});
    listener.Bind();
    listener.acceptor.listen();
    sockets->Accept(listener);
    return listener.address.port();
}

void Network::Send(ConnectionId connection, const Frame& frame) {
    const auto found = sockets->connections.find(connection);
    if (found == sockets->connections.end()) return;

    auto& unsent = found->second->unsent;
    if (unsent.size() >= kMaxUnsentFrames) return found->second->Close();
    unsent.push_back(frame.Encode());
    if (unsent.size() == 1) sockets->Write(found->second);
}

void Network::Poll() {
    // A round may queue work whose socket is looked at only by the next.
    while (sockets->context.poll() > 0) {
    }
}

void Network::RunFor(std::chrono::milliseconds duration) {
    sockets->context.run_for(duration);
}

void Network::CloseConnections() {
    for (const auto& [id, connection] : sockets->connections) connection->Close();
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
