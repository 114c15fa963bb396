/*
 * Answers GET and HEAD requests over HTTP or HTTPS on the loopback address, one request to a
 * connection. Core accepts a socket, asks for a place under the fair share, and keeps a Session
 * that reads the head, has it parsed, calls the answer and closes once the reply is written. All
 * of this runs in handlers of one io_context, driven by Core's own thread or by calls of Serve, so
 * the connections need no lock. Pending handlers hold a shared pointer to their Session, which may
 * therefore outlive its entry in the map.
 */
#include "local_servers/wire/HttpListener.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "local_servers/wire/FairShare.h"
#include "local_servers/wire/Network.h"
#include "local_servers/wire/PeerOwner.h"

namespace servers {
namespace {

using asio::ip::tcp;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotAllowed = 405;
constexpr int kMisdirected = 421;
constexpr int kHeadTooLarge = 431;
constexpr int kServerError = 500;

// A status without a case here keeps its number but gets the phrase of 500.
std::string_view Reason(int status) {
    switch (status) {
        case kOk: return "OK";
        case kBadRequest: return "Bad Request";
        case 404: return "Not Found";
        case kNotAllowed: return "Method Not Allowed";
        case kMisdirected: return "Misdirected Request";
        case kHeadTooLarge: return "Request Header Fields Too Large";
        default: return "Internal Server Error";
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// The text with its %XX escapes, and in a query its "+", turned back into what they stand for. None when an escape is
/// broken.
std::optional<std::string> Decoded(std::string_view text, bool inQuery) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && inQuery) {
            decoded += ' ';
        } else if (text[i] != '%') {
            decoded += text[i];
        } else {
            // Both digits must lie within the text, so a "%4" at its end is broken. "%41" gives 4
            // * 16 + 1 = 65, the letter A, and the loop then skips the two digits.
            const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
            if (low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

struct Parsed {
    int status = kOk;  // anything else is the whole answer
    bool headOnly = false;
    HttpListener::Request request;
};

/// The request line and the headers, without the blank line that ends them.
Parsed Parse(std::string_view head, int port) {
    std::vector<std::string_view> lines;
    // The bound includes head.size(), so even an empty head yields one line and lines.front()
    // exists. Where no line break is left, end is the end of the head, and start then passes it
    // and stops the loop.
    for (size_t start = 0; start <= head.size();) {
        const size_t end = std::min(head.find("\r\n", start), head.size());
        lines.push_back(head.substr(start, end - start));
        start = end + 2;
    }
    const std::vector<std::string_view> words = Split(lines.front(), ' ');
    if (words.size() != 3 || !words[1].starts_with('/') || (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0")) {
        return {.status = kBadRequest};
    }
    // The method is judged before the headers, so a POST gets 405 whatever else it carries.
    if (words[0] != "GET" && words[0] != "HEAD") return {.status = kNotAllowed};

    std::optional<std::string_view> host;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return {.status = kBadRequest};
        if (!EqualsIgnoringCase(line.substr(0, colon), "host")) continue;
        // Two Host headers leave open which one is meant, so the request is refused rather than
        // either being chosen.
        if (host) return {.status = kBadRequest};
        host = Trim(line.substr(colon + 1));
    }
    // A browser names the host that its page came from: one that leads here by a rebound name is none of these.
    const std::string suffix = fmt::format(":{}", port);
    // The port belongs to the comparison, so a Host without it is refused too. It is the port
    // really bound, which may differ from the one asked for.
    if (!host || !(EqualsIgnoringCase(*host, kLoopback + suffix) || EqualsIgnoringCase(*host, "localhost" + suffix))) {
        return {.status = kMisdirected};
    }

    Parsed parsed{.headOnly = words[0] == "HEAD"};
    const std::string_view target = words[1];
    // Without a question mark, find returns npos, which min turns into the end of the target: no
    // query.
    const size_t question = std::min(target.find('?'), target.size());
    const std::optional<std::string> path = Decoded(target.substr(0, question), false);
    if (!path) return {.status = kBadRequest};
    parsed.request.path = *path;
    if (question == target.size()) return parsed;
    for (const std::string_view pair : Split(target.substr(question + 1), '&')) {
        // The pair is split before it is decoded, so an escaped "=" or "&" stays part of a name or
        // value instead of dividing it.
        const size_t equals = std::min(pair.find('='), pair.size());
        const auto name = Decoded(pair.substr(0, equals), true);
        const auto value = Decoded(equals < pair.size() ? pair.substr(equals + 1) : "", true);
        if (!name || !value) return {.status = kBadRequest};
        parsed.request.query.emplace(*name, *value);  // the first of a name counts
    }
    return parsed;
}

// The answer to a HEAD request states the length of the body that it leaves out. "Connection:
// close" is kept by the session, which ends after one reply.
std::string Written(int status, const HttpListener::Reply& reply, bool headOnly) {
    std::string text = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nX-Content-Type-Options: nosniff\r\n"
        "Connection: close\r\n\r\n",
        status, Reason(status), reply.contentType, reply.body.size());
    if (!headOnly) text += reply.body;
    return text;
}

}  // namespace

std::string HttpListener::Request::Param(std::string_view name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

class HttpListener::Core {
public:
    Core(Answer answer, const std::optional<Tls>& tls, HttpLimits limits, int port, bool ownThread)
        : answer(std::move(answer)), limits(std::move(limits)) {
        // The member has to be named through this, as the parameter of the same name has been
        // moved from.
        if (!this->limits.peerUser) this->limits.peerUser = OwnerOfPeer;
        if (tls) {
            secure.emplace(asio::ssl::context::tls_server);
            // What remains after these exclusions is TLS 1.2 and later.
            secure->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                                asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                                asio::ssl::context::no_tlsv1_1);
            secure->use_certificate_chain_file(tls->certificateFile.string());
            secure->use_private_key_file(tls->keyFile.string(), asio::ssl::context::pem);
        }
        const auto address = asio::ip::make_address(kLoopback);
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        asio::error_code taken;
        acceptor.bind({address, static_cast<asio::ip::port_type>(port)}, taken);
        // With port 0 the system was free to choose, so there is no other port to try. A fixed
        // port that fails falls back to one the system chooses, which is why the port is read back
        // below.
        if (taken && port == 0) throw asio::system_error(taken);
        if (taken) acceptor.bind({address, 0});  // another program has it now
        acceptor.listen();
        this->port = acceptor.local_endpoint().port();
        // The first accept is queued before the thread starts: run() returns as soon as a context
        // has no work.
        Accept();
        if (ownThread) thread = std::thread([this] { context.run(); });
    }

    ~Core() {
        // Stopping and joining come first, since handlers on the thread use the same map and
        // sockets.
        context.stop();
        if (thread.joinable()) thread.join();
        // The thread has ended, so what it served may be closed from here.
        asio::error_code ignored;
        acceptor.close(ignored);
        // End erases from the connections, so the loop walks a copy, whose pointers also keep each
        // session alive through its own End.
        for (const auto& [id, connection] : std::map(connections)) connection->End();
    }

    // Runs the handlers that are ready, without waiting for more, and returns how many ran.
    size_t Serve() { return context.poll(); }

    int port = 0;

private:
    // What Core needs to know of a connection, whether plain or encrypted, so that one map can
    // hold both. The peer and hasRequested decide which connection gives way when places run out.
    class Connection {
    public:
        virtual ~Connection() = default;
        /// Closes it now, whatever it was doing. Once is enough.
        virtual void End() = 0;
        Peer peer;
        bool hasRequested = false;
    };

    template <class Stream>
    class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
    public:
        Session(Core& core, uint64_t id, Stream stream) : core(core), id(id), stream(std::move(stream)) {}

        void Start() {
            // One time limit covers the TLS handshake and the reading of the head together.
            Expire(core.limits.requestTime);
            if constexpr (std::is_same_v<Stream, tcp::socket>) {
                ReadHead();
            } else {
                stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](auto error) {
                    // A handler may already be queued when End runs, so it has to look before it
                    // touches the stream.
                    if (self->ended) return;
                    if (error) return self->End();
                    self->ReadHead();
                });
            }
        }

        void End() override {
            // The timer, the finished write and a newcomer's claim may each end a session; the
            // exchange makes the second call do nothing.
            if (std::exchange(ended, true)) return;
            timer.cancel();
            asio::error_code ignored;
            stream.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
            stream.lowest_layer().close(ignored);
            core.connections.erase(id);
        }

    private:
        void Expire(std::chrono::milliseconds after) {
            // A new expiry cancels the wait before it, whose handler then gets an error and does
            // nothing. So the reply's limit replaces the request's.
            timer.expires_after(after);
            timer.async_wait([self = this->shared_from_this()](asio::error_code error) {
                if (!error) self->End();
            });
        }

        void ReadHead() {
            // The buffer may grow to requestSize at most. When it is full without a blank line,
            // the read reports not_found, which becomes 431.
            asio::async_read_until(stream, asio::dynamic_buffer(head, core.limits.requestSize), kHeadEnd,
                                   [self = this->shared_from_this()](asio::error_code error, size_t size) {
                                       // Ended to make room in the turn in which the request came.
                                       if (self->ended) return;
                                       if (error == asio::error::not_found) return self->Respond(kHeadTooLarge, {});
                                       if (error) return self->End();
                                       // The size includes the blank line's four characters, which
                                       // Parse doesn't want. Anything that came after them is
                                       // ignored.
                                       self->Respond(kOk, std::string_view(self->head).substr(0, size - 4));
                                   });
        }

        void Respond(int status, std::string_view request) {
            // From here on the connection is no longer one that MakeRoom closes, and GiveUpNewest
            // prefers others of the same peer that are still waiting.
            hasRequested = true;
            Expire(core.limits.replyTime);
            Parsed parsed = status == kOk ? Parse(request, core.port) : Parsed{.status = status};
            Reply reply{.contentType = "text/plain; charset=utf-8"};
            if (parsed.status == kOk) {
                try {
                    // The answer runs inside the handler, so a slow one holds up every other
                    // connection of this listener.
                    reply = core.answer(parsed.request);
                } catch (const std::exception& error) {
                    Log::Error("The servers failed at {}: {}", parsed.request.path, error.what());
                    reply = {.status = kServerError};
                }
            }
            // A request that failed to parse never reached the answer, so its own status goes out.
            reply.status = parsed.status == kOk ? reply.status : parsed.status;
            // The text is kept in a member because async_write reads from it until the write is
            // done.
            written = Written(reply.status, reply, parsed.headOnly);
            asio::async_write(stream, asio::buffer(written),
                              [self = this->shared_from_this()](asio::error_code, size_t) { self->End(); });
        }

        Core& core;
        const uint64_t id;
        Stream stream;
        asio::steady_timer timer{core.context};
        std::string head;
        std::string written;
        bool ended = false;
    };

    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            // Closing the acceptor aborts the wait, and the chain of accepts stops. After any
            // other error the next connection is still awaited.
            if (error == asio::error::operation_aborted) return;
            if (!error) Admit(std::move(socket));
            Accept();
        });
    }

    /// Takes a new connection where its peer's share leaves it room, else closes it.
    void Admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        // The peer may be gone already; the socket closes as it leaves scope, as it does below
        // when there is no room.
        if (error) return;
        const Peer peer = PeerOf(limits.peerUser, socket, remote);
        std::map<Peer, size_t> held;
        // The counts are taken from the map each time, so there is no second tally to keep in step
        // with it.
        for (const auto& [id, connection] : connections) ++held[connection->peer];
        // If no other peer gives up a place, the newcomer may still replace its own oldest
        // connection that is waiting with no whole request.
        const bool room = TakeShare(std::move(held), peer, limits.connections,
                                    [this](const Peer& holder) { return GiveUpNewest(holder); }) ||
                          MakeRoom(peer);
        if (room) Take(std::move(socket), peer);
    }

    /// Closes the newest connection of `holder` to make room for another peer's: one that has not sent a whole request
    /// if it has any, else one being answered. False where it holds none.
    bool GiveUpNewest(const Peer& holder) {
        // Ids only grow, so walking the map backwards meets the newest connection first.
        const auto newest = [&](bool requested) {
            return std::ranges::find_if(connections.rbegin(), connections.rend(), [&](const auto& entry) {
                return entry.second->peer == holder && entry.second->hasRequested == requested;
            });
        };
        auto given = newest(false);
        if (given == connections.rend()) given = newest(true);
        if (given == connections.rend()) return false;
        // End erases the entry, so the iterator must not be used after it.
        given->second->End();
        return true;
    }

    /// Closes the oldest connection of `peer` that has not sent a whole request. False when it has none.
    bool MakeRoom(const Peer& peer) {
        // Walking forwards meets the oldest first, the one that has kept its request waiting
        // longest.
        const auto waiting = std::ranges::find_if(
            connections, [&](const auto& entry) { return entry.second->peer == peer && !entry.second->hasRequested; });
        if (waiting == connections.end()) return false;
        waiting->second->End();
        return true;
    }

    void Take(tcp::socket socket, const Peer& peer) {
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const uint64_t id = ++lastId;
        if (secure) {
            using Secure = asio::ssl::stream<tcp::socket>;
            auto session = std::make_shared<Session<Secure>>(*this, id, Secure(std::move(socket), *secure));
            session->peer = peer;
            // The session is entered with its peer before it starts, since End erases it by id and
            // the shares are counted from the map.
            connections.emplace(id, session);
            session->Start();
        } else {
            auto session = std::make_shared<Session<tcp::socket>>(*this, id, std::move(socket));
            session->peer = peer;
            connections.emplace(id, session);
            session->Start();
        }
    }

    Answer answer;
    HttpLimits limits;
    // Empty for plain HTTP; Take chooses the kind of session by it.
    std::optional<asio::ssl::context> secure;
    asio::io_context context;  // before all that it serves, so that it ends after them
    tcp::acceptor acceptor{context};
    std::map<uint64_t, std::shared_ptr<Connection>> connections;  // by age, as ids only grow
    uint64_t lastId = 0;
    std::thread thread;
};

HttpListener::HttpListener(std::string_view what, Answer answer, const std::optional<Tls>& tls, HttpLimits limits,
                           int port) {
    // Whatever fails in the start, such as a certificate that can't be read or a port that can't
    // be bound, is thrown again with the listener's name in front.
    try {
        core = std::make_unique<Core>(std::move(answer), tls, std::move(limits), port, true);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} can't start: {}", what, error.what()));
    }
    url = fmt::format("{}://{}:{}/", tls ? "https" : "http", kLoopback, core->port);
}

// Plain HTTP on a port of the system's choosing and without a thread: requests are handled when
// the owner calls Serve.
HttpListener::HttpListener(ByHand, Answer answer, HttpLimits limits)
    : core(std::make_unique<Core>(std::move(answer), std::nullopt, std::move(limits), 0, false)),
      url(fmt::format("http://{}:{}/", kLoopback, core->port)) {}

// Defined here, where Core is a complete type, as the owning pointer needs in order to delete it.
HttpListener::~HttpListener() = default;

size_t HttpListener::Serve() {
    return core->Serve();
}

int HttpListener::Port() const {
    return core->port;
}

}  // namespace servers
