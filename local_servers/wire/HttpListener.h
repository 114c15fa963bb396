// One of the servers' HTTP servers, over plain HTTP or TLS, on a port of loopback that the system chooses. It serves on
// a thread of its own from construction, and never waits on one client there: a client that sends slowly, or nothing,
// holds up nobody, and is closed once its time is up. Destruction closes every connection at once.
//
// Each connection carries one GET (or HEAD) and its reply. Only requests addressed to this port of the loopback
// address or of `localhost` are answered, so that a web page whose name was made to lead here reaches nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "local_servers/wire/Network.h"

namespace servers {

/// What an HttpListener grants its clients.
struct HttpLimits {
    /// From the moment a connection is taken to the end of its request (and of the TLS handshake before it).
    std::chrono::milliseconds requestTime{std::chrono::seconds(5)};
    /// For the client to take the whole reply.
    std::chrono::milliseconds replyTime{std::chrono::seconds(60)};
    /// Open at once, of all peers: a peer is the user whose process connected (see docs/servers.md). A new connection
    /// that finds no room takes its peer's fair share (wire/FairShare.h), else closes the oldest of its own peer's that
    /// has not sent a whole request.
    std::size_t connections = 64;
    /// The request line and the headers.
    std::size_t requestSize = 16 * 1024;
    /// Whose each connection is; when empty, the system is asked. Tests name other users with it.
    PeerUser peerUser;
};

class HttpListener {
public:
    struct Request {
        std::string path;  // decoded, and starting with "/"
        std::map<std::string, std::string, std::less<>> query;

        /// Empty when the query lacks it.
        std::string Param(std::string_view name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };
    /// Runs on the listener's thread, one call at a time.
    using Answer = std::function<Reply(const Request&)>;

    struct Tls {
        std::filesystem::path certificateFile;  // PEM
        std::filesystem::path keyFile;
    };

    /// Listens on `port` while that is free, else on one that the system chooses. Throws std::runtime_error, naming
    /// `what`, when it can't listen, or can't use the certificate.
    HttpListener(std::string_view what, Answer answer, const std::optional<Tls>& tls = std::nullopt,
                 HttpLimits limits = {}, int port = 0);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    /// For tests: a listener that serves on no thread of its own, but in the calls of `Serve`, so that a test may bring
    /// about what a thread does only by chance, as events that come in one turn.
    struct ByHand {};
    HttpListener(ByHand, Answer answer, HttpLimits limits);
    /// Runs what is ready now, and returns how much that was.
    std::size_t Serve();

    /// "scheme://127.0.0.1:port/".
    const std::string& Url() const { return url; }
    int Port() const;

private:
    class Core;
    std::unique_ptr<Core> core;
    std::string url;
};

}  // namespace servers
