/*
 * Checks the TCP socket and the HTTP requests against real peers on this machine. The socket tests
 * drive a bare listener by hand. The HTTP tests call Http::Open first, with the authority of the
 * server that is to be trusted, then make requests and let frames pass with Step before looking at
 * the outcome. Most of what they ask for has to fail, each for a reason of its own.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/network/Http.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/TcpSocket.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/WebServer.h"

namespace {

constexpr std::chrono::milliseconds kConnectLimit(5000);

struct Listener {
    Listener() {
        // The port is left at zero, so the system picks a free one, and getsockname then reads it
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(descriptor.Get(), 1);
        getsockname(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    bool WasCalled() const {
        // A listening socket is readable when a connection waits to be accepted. The zero timeout
        // makes this a look, not a wait.
        pollfd waiting{.fd = descriptor.Get(), .events = POLLIN};
        return poll(&waiting, 1, 0) > 0;
    }

    FileDescriptor descriptor{socket(AF_INET, SOCK_STREAM, 0)};
    int port = 0;
};

TEST(TcpSocket, DeliversWhatWasSentBeforeThePeerClosedAndSurvivesSendingAfterwards) {
    const Listener listener;
    TcpSocket client;
    ASSERT_TRUE(client.Connect("127.0.0.1", listener.port, kConnectLimit));
    FileDescriptor peer(accept(listener.descriptor.Get(), nullptr, nullptr));
    Bytes buffer(8);
    // With nothing sent yet, this gives 0 at once and does not mean that the connection ended.
    EXPECT_EQ(client.Receive(buffer), 0u);

    ASSERT_EQ(write(peer.Get(), "bye", 3), 3);
    // Closes the peer. Its three bytes are still unread, so the client has to count as connected
    // until they are fetched.
    peer = {};
    while (client.Available() < 3) std::this_thread::yield();
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(client.Receive(buffer), 3u);
    while (client.Send(buffer) > 0) std::this_thread::yield();
    // The first sends after the peer's end may still succeed; the loop above runs until one fails.
    // From then on the client counts as disconnected.
    EXPECT_EQ(client.Send(buffer), 0u);
    EXPECT_FALSE(client.IsConnected());
}

TEST(TcpSocket, ReportsAFailedConnect) {
    // The listener lives only until the end of this statement, which leaves a port where nobody
    // listens.
    const int closedPort = Listener().port;
    TcpSocket client;
    EXPECT_FALSE(client.Connect("127.0.0.1", closedPort, kConnectLimit));
    EXPECT_FALSE(client.Connect("", closedPort, kConnectLimit));
    EXPECT_FALSE(client.IsConnected());
}

using HttpTest = PlatformTest;

TEST_F(HttpTest, OnlyAWholeAnswerOfTheWebSucceeds) {
    WebServer server([](const WebServer::Request& request) -> WebServer::Reply {
        if (request.path == "echo") return {.body = request.query.at("text")};
        return {.status = request.path == "missing" ? 404 : 200, .body = "0123456789", .cut = request.path == "cut"};
    });
    Http::Open(server.authority);

    // Left unescaped, these characters would split the query or break the request's line. The echo
    // shows that they all come back unchanged.
    const HttpRequest echo(server.url + "echo?text=" + Http::Escape("a&b =+%\r\n털"));
    std::vector<HttpRequest> failing;
    failing.emplace_back(server.url + "missing");
    failing.emplace_back(server.url + "cut");
    // The body has ten bytes and the limit is nine.
    failing.emplace_back(server.url + "long", 9);
    failing.emplace_back("file:///etc/passwd");
    failing.emplace_back(server.url + "aborted").Abort();
    EXPECT_FALSE(echo.IsDone());

    Step(2);
    EXPECT_TRUE(echo.Succeeded()) << echo.Error();
    EXPECT_EQ(echo.Text(), "a&b =+%\r\n털");
    for (const HttpRequest& request : failing) EXPECT_TRUE(request.IsDone() && !request.Succeeded());
    EXPECT_EQ(failing[0].Status(), 404);
}

TEST_F(HttpTest, OnlyACertificateOutsideItsDatesBlamesTheClock) {
    constexpr std::time_t kYear = 365 * 24 * 60 * 60;
    const std::time_t now = std::time(nullptr);
    const auto answer = [](const WebServer::Request&) { return WebServer::Reply{.body = "x"}; };
    // Http is not opened with this server's authority, so its certificate fails for another reason
    // than its dates, whatever the clock says.
    const WebServer stranger(answer);
    // A certificate not valid yet, one expired and one valid now.
    for (const std::time_t madeAt : {now + 2 * kYear, now - 21 * kYear, now}) {
        const WebServer server(answer, madeAt);
        Http::Open(server.authority);
        const HttpRequest request(server.url + "x");
        const HttpRequest untrusted(stranger.url + "x");
        Step(2);
        EXPECT_EQ(request.Succeeded(), madeAt == now) << request.Error();
        EXPECT_EQ(request.FailedOnCertificateDates(), madeAt != now) << request.Error();
        EXPECT_TRUE(untrusted.IsDone() && !untrusted.Succeeded());
        EXPECT_FALSE(untrusted.FailedOnCertificateDates());
    }
}

TEST_F(HttpTest, PlainHttpIsRefusedWithoutAConnection) {
    const Listener plain;
    Http::Open();
    const HttpRequest request(fmt::format("http://127.0.0.1:{}/Patch.txt", plain.port));
    Step(2);
    EXPECT_TRUE(request.IsDone() && !request.Succeeded());
    // The listener's queue would show even a connection that was dropped at once, so the address
    // was refused before connecting.
    EXPECT_FALSE(plain.WasCalled());
}

}  // namespace
