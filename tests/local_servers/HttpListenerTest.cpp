#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/storage/FileDescriptor.h"
#include "local_servers/content/Certificate.h"
#include "local_servers/wire/HttpListener.h"
#include "tests/support/TemporaryFolder.h"

namespace servers {
namespace {

using namespace std::chrono_literals;

/// Long enough for anything that a loopback connection does; a fault makes a test wait this long, and fail.
constexpr int kPatienceMs = 20'000;

FileDescriptor Connected(int port) {
    FileDescriptor descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(descriptor.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return descriptor;
}

uint16_t LocalPort(const FileDescriptor& connection) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(connection.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool IsOpen(const FileDescriptor& connection) {
    pollfd watched{.fd = connection.Get(), .events = POLLRDHUP};
    return poll(&watched, 1, 0) == 0;
}

/// Waits for the listener to close the connection; false when it does not, in all patience.
bool Closes(const FileDescriptor& connection) {
    pollfd watched{.fd = connection.Get(), .events = POLLRDHUP};
    return poll(&watched, 1, kPatienceMs) == 1;
}

/// Begins a request, or a TLS handshake, that never ends, and goes on a byte at a time until the listener closes the
/// connection.
class Dribbler {
public:
    Dribbler(int port, bool secure)
        : connection(Connected(port)), thread([this, port, secure] {
              const std::string begun = secure ? std::string("\x16\x03\x01\x02\x00", 5)
                                               : fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Wool: ", port);
              send(connection.Get(), begun.data(), begun.size(), MSG_NOSIGNAL);
              pollfd watched{.fd = connection.Get(), .events = POLLRDHUP};
              while (!stopping && poll(&watched, 1, 50) == 0) send(connection.Get(), "a", 1, MSG_NOSIGNAL);
              closed = watched.revents != 0;
          }) {}
    ~Dribbler() {
        stopping = true;
        thread.join();
    }

    /// Waits for it to end.
    bool WasClosed() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
        while (!closed && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        return closed;
    }

private:
    FileDescriptor connection;
    std::atomic<bool> stopping = false;
    std::atomic<bool> closed = false;
    std::thread thread;
};

/// The whole answer to a request written as it stands.
std::string Exchange(int port, const std::string& request) {
    const FileDescriptor connection = Connected(port);
    send(connection.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    pollfd watched{.fd = connection.Get(), .events = POLLIN};
    for (char buffer[4096]; poll(&watched, 1, kPatienceMs) == 1;) {
        const ssize_t size = recv(connection.Get(), buffer, sizeof buffer, 0);
        if (size <= 0) break;
        answer.append(buffer, static_cast<size_t>(size));
    }
    return answer;
}

HttpListener::Reply Echo(const HttpListener::Request& request) {
    std::string body = request.path;
    for (const auto& [name, value] : request.query) body += fmt::format(" {}={}", name, value);
    return {.body = body, .contentType = "text/plain"};
}

TEST(HttpListenerTest, SlowAndSilentClientsHoldUpNobodyAndTheEndClosesThemAtOnce) {
    const TemporaryFolder folder;
    const Certificate certificate = Certificate::FindOrMake(folder.path);
    for (const bool secure : {false, true}) {
        std::optional<HttpListener> listener(
            std::in_place, "A server", Echo,
            secure ? std::optional(HttpListener::Tls{certificate.certificateFile, certificate.keyFile}) : std::nullopt);
        std::vector<std::unique_ptr<Dribbler>> dribblers;
        for (int i = 0; i < 2; ++i) dribblers.push_back(std::make_unique<Dribbler>(listener->Port(), secure));
        std::vector<FileDescriptor> silent;
        for (int i = 0; i < 40; ++i) silent.push_back(Connected(listener->Port()));

        httplib::Client client(listener->Url().substr(0, listener->Url().size() - 1));
        client.set_ca_cert_path(certificate.certificateFile.c_str());
        for (const char* page : {"/help", "/terms", "/forum"}) {
            const auto response = client.Get(page);
            ASSERT_TRUE(response) << page << (secure ? " over TLS" : "");
            EXPECT_EQ(response->body, page);
        }

        // However long the requests were given.
        auto ending = std::async(std::launch::async, [&] { listener.reset(); });
        ASSERT_EQ(ending.wait_for(std::chrono::milliseconds(kPatienceMs)), std::future_status::ready);
        for (const auto& dribbler : dribblers) EXPECT_TRUE(dribbler->WasClosed());
        for (const FileDescriptor& connection : silent) EXPECT_TRUE(Closes(connection));
    }
}

TEST(HttpListenerTest, ARequestThatIsNotWholeInTimeIsClosedAndTheOldestMakesRoom) {
    const HttpListener listener("A server", Echo, std::nullopt, {.requestTime = 100ms, .connections = 4});
    const FileDescriptor oldest = Connected(listener.Port());
    Dribbler dribbler(listener.Port(), false);
    EXPECT_TRUE(dribbler.WasClosed());
    EXPECT_TRUE(Closes(oldest));

    const HttpListener roomy("A server", Echo, std::nullopt, {.requestTime = 1min, .connections = 4});
    std::vector<FileDescriptor> silent;
    for (int i = 0; i < 5; ++i) silent.push_back(Connected(roomy.Port()));
    EXPECT_THAT(Exchange(roomy.Port(), fmt::format("GET /x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", roomy.Port())),
                testing::StartsWith("HTTP/1.1 200 OK"));
    EXPECT_TRUE(Closes(silent[0]));
    EXPECT_TRUE(Closes(silent[1]));
    pollfd newest{.fd = silent[4].Get(), .events = POLLRDHUP};
    EXPECT_EQ(poll(&newest, 1, 0), 0);
}

/// Reads until the listener closes the connection, or patience runs out.
size_t BytesUntilClosed(const FileDescriptor& connection) {
    size_t total = 0;
    pollfd watched{.fd = connection.Get(), .events = POLLIN};
    for (std::vector<char> buffer(1 << 20); poll(&watched, 1, kPatienceMs) == 1;) {
        const ssize_t size = recv(connection.Get(), buffer.data(), buffer.size(), 0);
        if (size <= 0) break;
        total += static_cast<size_t>(size);
    }
    return total;
}

TEST(HttpListenerTest, ConnectionsBeingAnsweredKeepTheirPlaceAndTheirTimeToTakeTheReply) {
    // Larger than the system buffers on both sides: a client that does not read holds its reply up.
    const std::string body(24 * 1024 * 1024, 'w');
    const HttpListener listener("A server",
                                [&](const HttpListener::Request&) { return HttpListener::Reply{.body = body}; },
                                std::nullopt, {.requestTime = 100ms, .connections = 2});
    const std::string request = fmt::format("GET /big HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", listener.Port());
    std::vector<FileDescriptor> slow;
    for (int i = 0; i < 2; ++i) {
        slow.push_back(Connected(listener.Port()));
        send(slow.back().Get(), request.data(), request.size(), MSG_NOSIGNAL);
        pollfd answered{.fd = slow.back().Get(), .events = POLLIN};
        ASSERT_EQ(poll(&answered, 1, kPatienceMs), 1);
    }

    // Every place holds a request that is being answered: one more finds no room, and takes none of theirs.
    EXPECT_EQ(Exchange(listener.Port(), request), "");
    // Long after the time for a request, they take their replies whole.
    std::this_thread::sleep_for(300ms);
    for (const FileDescriptor& connection : slow) EXPECT_GT(BytesUntilClosed(connection), body.size());
}

TEST(HttpListenerTest, OnlyAGetOrAHeadAddressedToThisPortOfLoopbackIsAnswered) {
    const HttpListener listener("A server", Echo);
    const int port = listener.Port();
    const struct {
        std::string request;
        std::string answer;
    } cases[] = {
        {fmt::format("GET /a%20b?x=1+2&y=%26&x=3&z HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port),
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n"},
        {fmt::format("HEAD /a HTTP/1.0\r\nhost:  LocalHost:{} \r\n\r\n", port), "HTTP/1.1 200 OK"},
        {fmt::format("GET / HTTP/1.1\r\nHost: rebound.example:{}\r\n\r\n", port), "HTTP/1.1 421 "},
        {fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port + 1), "HTTP/1.1 421 "},
        {fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "HTTP/1.1 421 "},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 421 "},
        {fmt::format("GET / HTTP/1.1\r\nHost: 127.0.0.1:{0}\r\nHost: localhost:{0}\r\n\r\n", port), "HTTP/1.1 400 "},
        {fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port), "HTTP/1.1 405 "},
        {fmt::format("GET http://127.0.0.1:{0}/ HTTP/1.1\r\nHost: 127.0.0.1:{0}\r\n\r\n", port), "HTTP/1.1 400 "},
        {fmt::format("GET /%2 HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port), "HTTP/1.1 400 "},
        {fmt::format("GET /?a=%zz HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port), "HTTP/1.1 400 "},
        {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'a') + "\r\n\r\n", "HTTP/1.1 431 "},
    };
    for (const auto& [request, answer] : cases) {
        EXPECT_THAT(Exchange(port, request), testing::StartsWith(answer)) << request.substr(0, 80);
    }
    EXPECT_THAT(Exchange(port, cases[0].request), testing::EndsWith("\r\n\r\n/a b x=1 2 y=& z="));
    EXPECT_THAT(Exchange(port, cases[1].request), testing::EndsWith("Connection: close\r\n\r\n"));
}

TEST(HttpListenerTest, ARequestWholeInTheTurnInWhichItsConnectionMakesRoomIsNotAnswered) {
    std::vector<std::string> answered;
    HttpListener listener(HttpListener::ByHand{},
                          [&](const HttpListener::Request& request) {
                              answered.push_back(request.path);
                              return HttpListener::Reply{};
                          },
                          {.connections = 1});
    const auto request = [&](std::string_view path) {
        // Longer than the listener's first read of a request, 512 bytes, and shorter than two: the second read, which
        // makes it whole, is done at once and queued after what was already ready.
        return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Wool: {}\r\n\r\n", path, listener.Port(),
                           std::string(700, 'w'));
    };
    // Serves what is ready until `done`, told how much that was, or until patience runs out.
    const auto serveUntil = [&](const auto& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
        while (!done(listener.Serve()) && std::chrono::steady_clock::now() < deadline) {
        }
    };
    const FileDescriptor older = Connected(listener.Port());
    serveUntil([](size_t served) { return served > 0; });  // taken, and waiting for its request

    // Its request, and then a newer connection, which finds no room but what the older one holds: the older one's read
    // and the newer one's arrival come in one turn, and the arrival ends the older one before its request is read
    // whole.
    const std::string olderRequest = request("/older");
    send(older.Get(), olderRequest.data(), olderRequest.size(), MSG_NOSIGNAL);
    const FileDescriptor newer = Connected(listener.Port());
    listener.Serve();
    EXPECT_TRUE(Closes(older));

    const std::string newerRequest = request("/newer");
    send(newer.Get(), newerRequest.data(), newerRequest.size(), MSG_NOSIGNAL);
    serveUntil([&](size_t) { return !answered.empty(); });
    EXPECT_THAT(answered, testing::ElementsAre("/newer"));
}

TEST(HttpListenerTest, AUserWhoFillsEveryPlaceLeavesAnotherUserTheirShare) {
    constexpr uint32_t kFlooder = 60001;
    constexpr uint32_t kPlayer = 60002;
    const std::string big(8 << 20, 'w');  // more than loopback holds for a reader that reads nothing
    struct Case {
        const char* flood;
        size_t places;
        /// What each connection of the flood sends; nothing, or a whole request whose reply it never reads.
        bool requests;
    };
    for (const Case& flood : {Case{"silent", 64, false}, Case{"asking and never reading", 4, true}}) {
        SCOPED_TRACE(flood.flood);
        std::map<uint16_t, uint32_t> users;  // by the port that each connection comes from
        HttpListener listener(
            HttpListener::ByHand{},
            [&](const HttpListener::Request& request) {
                return request.path == "/big" ? HttpListener::Reply{.body = big} : Echo(request);
            },
            {.connections = flood.places,
             .peerUser = [&](uint32_t, uint16_t peerPort, uint32_t, uint16_t) -> std::optional<uint32_t> {
                 return users.at(ntohs(peerPort));
             }});
        const auto request = [&](std::string_view path) {
            return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", path, listener.Port());
        };
        const auto serveAll = [&] {
            while (listener.Serve() > 0) {
            }
        };
        const auto open = [&](uint32_t user) {
            FileDescriptor connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
            const int window = 4096;
            setsockopt(connection.Get(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(listener.Port()))};
            inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            EXPECT_EQ(connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            users[LocalPort(connection)] = user;
            serveAll();
            if (user == kFlooder && flood.requests) {
                const std::string asked = request("/big");
                send(connection.Get(), asked.data(), asked.size(), MSG_NOSIGNAL);
                serveAll();
            }
            return connection;
        };

        std::deque<FileDescriptor> flooding;
        for (size_t i = 0; i < flood.places; ++i) flooding.push_back(open(kFlooder));
        const FileDescriptor player = open(kPlayer);
        // The flood goes on: each new connection of the flooder now makes room with one of its own, or finds none.
        for (size_t i = 0; i < flood.places; ++i) flooding.push_back(open(kFlooder));
        serveAll();
        // One whose reply was cut short hears of the end only once it reads what was sent before.
        if (!flood.requests) EXPECT_EQ(std::ranges::count_if(flooding, IsOpen), flood.places - 1);

        const std::string asked = request("/wool");
        send(player.Get(), asked.data(), asked.size(), MSG_NOSIGNAL);
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
        while (!answer.ends_with("/wool") && std::chrono::steady_clock::now() < deadline) {
            listener.Serve();
            char buffer[4096];
            const ssize_t size = recv(player.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (size == 0) break;
            if (size > 0) answer.append(buffer, static_cast<size_t>(size));
        }
        EXPECT_THAT(answer, testing::AllOf(testing::StartsWith("HTTP/1.1 200 OK"), testing::EndsWith("/wool")));
    }
}

}  // namespace
}  // namespace servers
