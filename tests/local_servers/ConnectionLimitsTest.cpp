#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/Log.h"
#include "engine/storage/FileDescriptor.h"
#include "foundation/TavikConverter.h"
#include "local_servers/wire/Network.h"
#include "local_servers/wire/PeerOwner.h"
#include "tests/support/ServersTest.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define HEAP_IS_SANITIZED
#endif
#endif

namespace servers {
namespace {

using namespace std::chrono_literals;

/// The bytes that the process has allocated and not freed.
size_t HeapInUse() {
#ifdef HEAP_IS_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// A connection that sends and never reads, perhaps from another address of the loopback network.
class Stranger {
public:
    Stranger(int port, const char* from = kLoopback) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        const bool bound = bind(descriptor.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, kLoopback, &address.sin_addr);
        connected =
            bound && connect(descriptor.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    /// Sends as much as the servers take, pumping them, until they stop taking it.
    void Push(LocalServers& servers, ByteView bytes) {
        for (int idle = 0; !bytes.empty() && idle < 50; ++idle) {
            const ssize_t sent = send(descriptor.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN) return;
            if (sent > 0) {
                bytes = bytes.subspan(static_cast<size_t>(sent));
                idle = 0;
            }
            servers.Pump();
        }
    }

    /// The port that it connects from.
    uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(descriptor.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// Whether the servers keep it open.
    bool IsOpen() const {
        pollfd watched{.fd = descriptor.Get(), .events = POLLRDHUP};
        return connected && poll(&watched, 1, 0) == 0;
    }

private:
    FileDescriptor descriptor;
    bool connected = false;
};

class ServersConnectionLimits : public ServersTest {
protected:
    int GamePort() const { return localServers->GetDeployment().gamePort; }
    int LoginPort() const { return localServers->GetDeployment().loginPort; }

    /// A frame of a message of this kind, with no fields.
    Bytes Framed(OneMessage::Type kind, bool enciphered) const {
        OneMessage message;
        message.set_type(kind);
        Bytes payload = ToBytes(message.SerializeAsString());
        if (enciphered) payload = TavikConverter::AESEncrypt256(payload, localServers->GetDeployment().frameKey);
        return Frame{enciphered, payload}.Encode();
    }

    int Open(const std::vector<Stranger>& strangers) {
        localServers->Pump();
        return static_cast<int>(std::ranges::count_if(strangers, &Stranger::IsOpen));
    }
};

Bytes Beginning(size_t payloadSize) {
    Bytes bytes(Frame::kHeaderSize + payloadSize - 1, 0x08);
    Frame::WriteHeader(bytes, payloadSize, false);
    return bytes;
}

TEST_F(ServersConnectionLimits, AHundredHostileConnectionsHoldLittleMemoryAndAPlayerStillSignsIn) {
    // Each begins the largest frame that the servers take, or that they once took, and sends all of it but a byte.
    const Bytes taken = Beginning(kMaxRequestSize);
    const Bytes once = Beginning(Frame::kMaxPayloadSize);
    constexpr size_t kBound = 16 * 1024 * 1024;
    std::vector<Stranger> strangers;
    strangers.reserve(100);

    localServers->Pump();
    const size_t before = HeapInUse();
    for (int i = 0; i < 100; ++i) {
        const int port = i % 2 ? GamePort() : localServers->GetDeployment().loginPort;
        strangers.emplace_back(port).Push(*localServers, i % 4 < 2 ? taken : once);
    }
    localServers->Pump();
    EXPECT_LT(HeapInUse() - std::min(before, HeapInUse()), kBound);
    steadyMs += kFirstMessageTime;
    EXPECT_EQ(Open(strangers), 0);

    client->SignIn();
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersConnectionLimits, TheCapsCloseTheOldestStrangersOnceTheyHadTimeToSpeakButNeverTheSignedIn) {
    client->SignIn();
    std::vector<Stranger> strangers;
    strangers.reserve(kMaxConnectionsPerPeer + 8);
    for (size_t i = 0; i < kMaxConnectionsPerPeer + 8; ++i) strangers.emplace_back(GamePort());
    // Those without room wait while the others may still speak.
    EXPECT_EQ(Open(strangers), kMaxConnectionsPerPeer + 8);
    steadyMs += kTimeToSpeak;
    EXPECT_EQ(Open(strangers), kMaxConnectionsPerPeer - 1);
    EXPECT_FALSE(strangers.front().IsOpen());
    EXPECT_TRUE(strangers.back().IsOpen());
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);

    BareClient newcomer(*localServers);
    newcomer.SignIn();
    EXPECT_EQ(newcomer.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);

    // The other addresses of the loopback network are the same peer: one process may connect from any of them.
    strangers.clear();
    for (size_t i = 0; i < kMaxConnectionsPerPeer + 8; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 2 + i % 5);
        strangers.emplace_back(GamePort(), from.c_str());
    }
    steadyMs += kTimeToSpeak;
    EXPECT_EQ(Open(strangers), kMaxConnectionsPerPeer + 8);
    steadyMs += kTimeToSpeak;
    EXPECT_EQ(Open(strangers), kMaxConnectionsPerPeer - 2);
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(newcomer.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersConnectionLimits, PlainPingsAreNoSignInAndASignInUnderWayIsNeverClosedForThem) {
    // A player asks the version on the login server, and then reads the sign-in buttons for a while.
    BareClient player(*localServers);
    ASSERT_TRUE(player.Connect(LoginPort()));
    EXPECT_EQ(player.Ask(OneMessage::VERSIONCHECK, fmt::format("version: {}", kProtocolVersion)).result(),
              OneMessage::RESULT_SUCCESS);

    // Connections that each say a plain PING, or a plain version check, and are opened again as they are closed.
    const Bytes ping = Framed(OneMessage::PING, false);
    const Bytes plainCheck = Framed(OneMessage::VERSIONCHECK, false);
    std::vector<Stranger> strangers;
    strangers.reserve(3 * kMaxConnectionsPerPeer);
    for (size_t i = 0; i < 3 * kMaxConnectionsPerPeer; ++i) {
        strangers.emplace_back(LoginPort()).Push(*localServers, i % 2 ? ping : plainCheck);
        steadyMs += 10ms;
    }
    EXPECT_LE(Open(strangers), kMaxConnectionsPerPeer - 1);
    EXPECT_TRUE(strangers.back().IsOpen());
    const OneMessage loggedIn = player.Ask(OneMessage::LOGIN, "id: 'reader'");
    ASSERT_EQ(loggedIn.result(), OneMessage::RESULT_SUCCESS);

    // A new player and one who comes back sign in among them, and those who said nothing that counts go in time.
    BareClient newcomer(*localServers);
    BareClient returning(*localServers);
    newcomer.login.set_id("newcomer");
    returning.login = loggedIn.login();
    for (BareClient* signingIn : {&newcomer, &returning}) {
        strangers.emplace_back(LoginPort()).Push(*localServers, ping);
        signingIn->SignIn();
        EXPECT_EQ(signingIn->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
    }
    steadyMs += kFirstMessageTime;
    EXPECT_EQ(Open(strangers), 0);
}

TEST_F(ServersConnectionLimits, APeerThatAsksButNeverReadsIsClosed) {
    OneMessage request;  // refused before a sign-in, and answered with a copy
    request.set_type(OneMessage::NAMECREATE);
    request.mutable_namecreate()->set_name(std::string(32 * 1024, 'a'));
    const Bytes frame = Frame{false, ToBytes(request.SerializeAsString())}.Encode();
    Bytes requests;
    for (int i = 0; i < 300; ++i) requests.insert(requests.end(), frame.begin(), frame.end());

    std::vector<Stranger> strangers;
    strangers.emplace_back(GamePort()).Push(*localServers, requests);
    EXPECT_EQ(Open(strangers), 0);
}

TEST_F(ServersConnectionLimits, SilentIdleAndHalfSentConnectionsAreClosedInTime) {
    client->SignIn();
    const Bytes said = Framed(OneMessage::VERSIONCHECK, true);
    Bytes begun = said;
    begun.insert(begun.end(), {0, 0, 0, 2, 0, 0x08});

    std::vector<Stranger> strangers;
    strangers.emplace_back(GamePort());
    strangers.emplace_back(GamePort()).Push(*localServers, said);
    strangers.emplace_back(GamePort()).Push(*localServers, begun);
    const Stranger& silent = strangers[0];
    const Stranger& idle = strangers[1];
    const Stranger& halfSent = strangers[2];

    steadyMs += kFirstMessageTime - 1ms;
    EXPECT_EQ(Open(strangers), 3);
    steadyMs += 1ms;
    EXPECT_EQ(Open(strangers), 2);
    EXPECT_FALSE(silent.IsOpen());

    steadyMs = kPartialFrameTime - 1ms;
    EXPECT_EQ(Open(strangers), 2);
    steadyMs += 1ms;
    EXPECT_EQ(Open(strangers), 1);
    EXPECT_FALSE(halfSent.IsOpen());

    steadyMs = kIdleTime - 1ms;
    EXPECT_EQ(client->Ask(OneMessage::PING).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_TRUE(idle.IsOpen());
    steadyMs += 1ms;
    EXPECT_EQ(Open(strangers), 0);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(ServersConnectionLimits, AProcessThatHoldsAndReopensEveryConnectionKeepsNoPlayerOut) {
    // On the system's steady clock: the strangers' time to speak runs out while the players sign in.
    client.reset();
    localServers.emplace(LocalServers::Options{.home = home.path, .clock = [this] { return nowMs; }, .seed = 1});
    // As fast as the servers close one of them, it opens another, on each port.
    const std::jthread crowd(
        [ports = std::array{localServers->GetDeployment().loginPort, GamePort(),
                            localServers->GetDeployment().battlePort}](const std::stop_token& stop) {
            std::vector<Stranger> strangers;
            for (size_t i = 0; i < kMaxConnectionsPerPeer; ++i) strangers.emplace_back(ports[i % ports.size()]);
            while (!stop.stop_requested()) {
                for (size_t i = 0; i < strangers.size(); ++i) {
                    if (!strangers[i].IsOpen()) strangers[i] = Stranger(ports[i % ports.size()]);
                }
            }
        });
    // A client connects, and speaks a frame or two later, while the crowd goes on.
    const Deployment& deployment = localServers->GetDeployment();
    for (const int port : {deployment.loginPort, GamePort(), deployment.battlePort}) {
        BareClient player(*localServers);
        ASSERT_TRUE(player.Connect(port));
        const auto spoken = std::chrono::steady_clock::now() + 50ms;
        while (std::chrono::steady_clock::now() < spoken) localServers->Pump();
        EXPECT_EQ(player.Ask(OneMessage::VERSIONCHECK, fmt::format("version: {}", kProtocolVersion)).result(),
                  OneMessage::RESULT_SUCCESS)
            << port;
    }
    BareClient player(*localServers);
    player.SignIn();
    EXPECT_EQ(player.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersConnectionLimits, OneMorePlayerThanTheServersHoldReadsThatTheyAreFull) {
    std::vector<std::unique_ptr<BareClient>> players;
    for (size_t i = 0; i < kMaxConnectionsPerPeer; ++i) {
        auto& player = *players.emplace_back(std::make_unique<BareClient>(*localServers));
        player.login.set_id(fmt::format("player-{}", i));
        player.SignIn();
    }
    for (const int port : {localServers->GetDeployment().loginPort, GamePort()}) {
        BareClient newcomer(*localServers);
        ASSERT_TRUE(newcomer.Connect(port));
        newcomer.Send(OneMessage::VERSIONCHECK, fmt::format("version: {}", kProtocolVersion));
        std::optional<OneMessage> told;
        for (int i = 0; i < 1000 && !told; ++i) told = newcomer.Take(OneMessage::NONE);
        ASSERT_TRUE(told) << port;
        EXPECT_EQ(told->result(), OneMessage::RESULT_BUSY_SERVER);
        EXPECT_FALSE(newcomer.IsConnected());
    }
    for (const auto& player : players) EXPECT_EQ(player->Ask(OneMessage::PING).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersConnectionLimits, ASignInThatEndedMakesRoomAtOnceAndOneUnderWayOnceItsTimeIsUp) {
    // A login done on the login server, and a sign-in that the game server refused, each with its reply taken.
    BareClient loggedIn(*localServers);
    ASSERT_EQ(loggedIn.LogIn().result(), OneMessage::RESULT_SUCCESS);
    BareClient refused(*localServers);
    ASSERT_TRUE(refused.Connect(GamePort()));
    EXPECT_EQ(refused.Ask(OneMessage::ACCOUNTCHECK, "id: 'nobody' loginKey: 'wrong'").result(),
              OneMessage::RESULT_MISMATCH_ID);
    // Sign-ins under way fill the rest of what one peer may hold; the oldest of them pings all along.
    const Bytes check = Framed(OneMessage::VERSIONCHECK, true);
    std::vector<Stranger> underWay;
    underWay.reserve(kMaxConnectionsPerPeer);
    for (size_t i = 0; i < kMaxConnectionsPerPeer - 2; ++i)
        underWay.emplace_back(LoginPort()).Push(*localServers, check);

    std::vector<Stranger> newer;
    newer.reserve(5);
    newer.emplace_back(GamePort());
    EXPECT_EQ(Open(newer), 1);
    EXPECT_FALSE(loggedIn.IsConnected());
    EXPECT_TRUE(refused.IsConnected());
    newer.emplace_back(GamePort());
    EXPECT_EQ(Open(newer), 2);
    EXPECT_FALSE(refused.IsConnected());
    EXPECT_EQ(Open(underWay), kMaxConnectionsPerPeer - 2);

    // The newer ones are closed for their silence; a sign-in under way holds its place until its time is up.
    const Bytes ping = Framed(OneMessage::PING, true);
    for (; steadyMs < kSignInTime; steadyMs += kFirstMessageTime - 1ms) underWay.front().Push(*localServers, ping);
    EXPECT_EQ(Open(newer), 0);
    for (int i = 0; i < 3; ++i) newer.emplace_back(GamePort());
    EXPECT_EQ(Open(newer), 3);
    EXPECT_FALSE(underWay.front().IsOpen());
    EXPECT_EQ(Open(underWay), kMaxConnectionsPerPeer - 3);
}

TEST_F(ServersConnectionLimits, WhatStrangersSendWrongIsToldALineAMinuteAtMost) {
    // A login whose id is not UTF-8, which the parser refuses.
    OneMessage login;
    login.set_type(OneMessage::LOGIN);
    login.mutable_login()->set_id("\x01");
    Bytes payload = ToBytes(login.SerializeAsString());
    std::ranges::replace(payload, uint8_t{0x01}, uint8_t{0xff});
    const Bytes malformed = Frame{false, payload}.Encode();

    Log::Reader log;
    testing::internal::CaptureStderr();
    std::vector<Stranger> strangers;
    for (int minute = 0; minute < 2; ++minute) {
        for (int i = 0; i < 20; ++i) {
            strangers.emplace_back(LoginPort()).Push(*localServers, malformed);
            steadyMs += 1s;
            localServers->Pump();
        }
    }
    steadyMs += 1min;
    localServers->Pump();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::vector<std::string> lines;
    for (const Log::Entry& entry : log.Take()) lines.push_back(entry.text);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("could not read 1 frame from peers"),
                                            testing::HasSubstr("could not read 39 frames from peers")));
}

/// Servers that take the peers of some ports for other users of this computer.
class ServersShares : public ServersConnectionLimits {
protected:
    ServersShares() {
        client.reset();
        localServers.reset();
        localServers.emplace(LocalServers::Options{
            .home = home.path,
            .clock = [this] { return nowMs; },
            .steadyClock = [this] { return steadyMs; },
            .seed = 1,
            .peerUser = [this](uint32_t peer, uint16_t peerPort, uint32_t local,
                               uint16_t localPort) -> std::optional<uint32_t> {
                if (const auto found = users.find(ntohs(peerPort)); found != users.end()) return found->second;
                return OwnerOfPeer(peer, peerPort, local, localPort);
            },
        });
    }

    /// Opens `count` connections of another user, each saying `bytes` if any.
    void OpenAs(uint32_t user, size_t count, int port, ByteView bytes = {}) {
        for (size_t i = 0; i < count; ++i) {
            Stranger& stranger = strangers.emplace_back(port);
            users[stranger.Port()] = user;
            if (!bytes.empty()) stranger.Push(*localServers, bytes);
        }
        localServers->Pump();
    }

    size_t OpenOf(uint32_t user) {
        localServers->Pump();
        return static_cast<size_t>(std::ranges::count_if(strangers, [&](const Stranger& stranger) {
            return users.at(stranger.Port()) == user && stranger.IsOpen();
        }));
    }

    /// A new player and one who comes back sign in, each on the first try.
    void PlayersSignIn() {
        BareClient newcomer(*localServers);
        newcomer.login.set_id(fmt::format("newcomer-{}", ++newcomers));
        newcomer.SignIn();
        EXPECT_EQ(newcomer.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
        BareClient returning(*localServers);
        returning.login = newcomer.login;
        returning.SignIn();
        EXPECT_EQ(returning.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
    }

    std::map<uint16_t, uint32_t> users;
    std::deque<Stranger> strangers;
    int newcomers = 0;
};

TEST_F(ServersShares, AUserWhoHoldsEveryPlaceGivesUpItsNewestToAnotherUser) {
    constexpr uint32_t kFlooder = 60001;
    // Silent connections on each port, served and waiting, as many as the servers hold, and more that are turned away.
    for (const int port : {LoginPort(), GamePort(), localServers->GetDeployment().battlePort}) {
        OpenAs(kFlooder, kMaxConnections / 2, port);
    }
    EXPECT_EQ(OpenOf(kFlooder), kMaxConnections);
    PlayersSignIn();
    EXPECT_GE(OpenOf(kFlooder), kMaxConnections - 4);
    EXPECT_TRUE(strangers.front().IsOpen());
}

TEST_F(ServersShares, UsersWhoHoldEverySignInKeepNoOtherUserOut) {
    const Bytes check = Framed(OneMessage::VERSIONCHECK, true);
    constexpr std::array kHolders{60001u, 60002u, 60003u, 60004u};
    for (const uint32_t holder : kHolders) OpenAs(holder, kMaxConnectionsPerPeer, LoginPort(), check);
    for (const uint32_t holder : kHolders) EXPECT_EQ(OpenOf(holder), kMaxConnectionsPerPeer) << holder;

    // A fifth user's connections take the places of the newest of those who hold the most, up to an even share.
    constexpr uint32_t kFifth = 60005;
    OpenAs(kFifth, kMaxConnections, LoginPort(), check);
    EXPECT_EQ(OpenOf(kFifth), kMaxConnections / 5);
    for (const uint32_t holder : kHolders) EXPECT_GE(OpenOf(holder), kMaxConnections / 5) << holder;
    PlayersSignIn();
    for (const uint32_t holder : kHolders) EXPECT_GE(OpenOf(holder), kMaxConnections / 5 - 1) << holder;
}

}  // namespace
}  // namespace servers
