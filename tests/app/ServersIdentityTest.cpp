#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/Strings.h"
#include "engine/network/TcpSocket.h"
#include "engine/storage/FileDescriptor.h"
#include "foundation/Deployment.h"
#include "foundation/TavikConverter.h"
#include "local_servers/LocalServers.h"
#include "protocol/Frame.h"
#include "protocol/Protocol.h"
#include "state/account/AccountIdentity.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

using namespace std::chrono_literals;

OneMessage Decode(const Frame& frame, const std::string& frameKey) {
    const Bytes payload = frame.enciphered
                              ? TavikConverter::AESDecrypt256(frame.payload, 0, frame.payload.size(), frameKey)
                              : Bytes(frame.payload.begin(), frame.payload.end());
    OneMessage message;
    message.ParseFromArray(payload.data(), static_cast<int>(payload.size()));
    return message;
}

// A login server of someone else's on another loopback address, as a file that was tampered with leads to: it passes
// the version check, and keeps every login that arrives, deciphered with the frame key that the file holds.
class Eavesdropper {
public:
    Eavesdropper(const std::string& address, int port, std::string frameKey)
        : listener(socket(AF_INET, SOCK_STREAM, 0)), frameKey(std::move(frameKey)) {
        sockaddr_in at{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, address.c_str(), &at.sin_addr);
        const int yes = 1;
        setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener.Get(), reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(listener.Get(), 4) != 0) {
            throw std::runtime_error("Can't listen on " + address);
        }
        thread = std::thread([this] { Serve(); });
    }
    ~Eavesdropper() {
        stopping = true;
        thread.join();
    }

    std::vector<OneMessage::Login> Logins() {
        const std::scoped_lock lock(mutex);
        return logins;
    }

private:
    void Serve() {
        std::vector<std::pair<FileDescriptor, FrameReader>> peers;
        while (!stopping) {
            pollfd ready{.fd = listener.Get(), .events = POLLIN};
            if (poll(&ready, 1, 20) > 0)
                peers.emplace_back(FileDescriptor(accept(listener.Get(), nullptr, nullptr)), FrameReader());
            for (auto& [peer, reader] : peers) {
                std::array<uint8_t, 4096> bytes{};
                const ssize_t got = recv(peer.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT);
                if (got <= 0) continue;
                reader.Append(std::span(bytes).first(static_cast<size_t>(got)));
                while (const std::optional<Frame> frame = reader.Next()) Hear(peer.Get(), Decode(*frame, frameKey));
            }
        }
    }

    void Hear(int peer, const OneMessage& message) {
        if (message.type() == OneMessage::VERSIONCHECK) {
            const std::vector<uint8_t> reply = Frame{.payload = ToBytes(message.SerializeAsString())}.Encode();
            send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        } else if (message.type() == OneMessage::LOGIN) {
            const std::scoped_lock lock(mutex);
            logins.push_back(message.login());
        }
    }

    FileDescriptor listener;
    const std::string frameKey;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<OneMessage::Login> logins;
    std::thread thread;
};

// What the real login server answers a login with that id and key.
OneMessage SignIn(const Deployment& servers, const OneMessage::Login& login) {
    TcpSocket socket;
    if (!socket.Connect(servers.loginV4Address, servers.loginPort, 5s)) throw std::runtime_error("No login server");
    OneMessage message;
    message.set_type(OneMessage::LOGIN);
    message.mutable_login()->set_id(login.id());
    message.mutable_login()->set_key(login.key());
    socket.Send(
        Frame{true, TavikConverter::AESEncrypt256(ToBytes(message.SerializeAsString()), servers.frameKey)}.Encode());
    FrameReader reader;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        std::array<uint8_t, 4096> bytes{};
        reader.Append(std::span(bytes).first(socket.Receive(bytes)));
        if (const std::optional<Frame> frame = reader.Next()) return Decode(*frame, servers.frameKey);
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("The login server did not answer");
}

void Play(drive::Session& session, std::string_view script) {
    for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
}

TEST(ServersIdentityTest, AnAccountsKeyGoesOnlyToTheServersThatIssuedIt) {
    const TemporaryFolder folder;
    servers::LocalServers real({.home = folder.path / "servers"});
    real.Start();
    const Deployment& deployment = real.GetDeployment();
    deployment.Save(folder.path / "real.json");
    const std::filesystem::path home = folder.path / "home";

    std::string playerId;
    int64_t playerKey = 0;
    {
        drive::Session session({.home = home, .deployment = folder.path / "real.json"});
        drive::Step::Run(session, "lobby");
        playerId = AccountIdentity::ID();
        playerKey = AccountIdentity::Key();
    }
    ASSERT_NE(playerKey, 0);

    // A copy of the file that leads the login elsewhere, where the patch list still names the real port.
    Deployment tampered = deployment;
    tampered.loginV4Address = "127.0.0.9";
    tampered.Save(folder.path / "tampered.json");
    Eavesdropper eavesdropper(tampered.loginV4Address, deployment.loginPort, deployment.frameKey);
    {
        drive::Session session({.home = home, .deployment = folder.path / "tampered.json"});
        drive::Step::Run(session, "see btnGuest");
        EXPECT_THAT(eavesdropper.Logins(), testing::IsEmpty()) << "the game signed in by itself";
        Play(session, "tap btnGuest\ntap SystemUI/btnOk\nrun 2");
    }

    const std::vector<OneMessage::Login> heard = eavesdropper.Logins();
    ASSERT_THAT(heard, testing::Not(testing::IsEmpty()));
    for (const OneMessage::Login& login : heard) {
        EXPECT_EQ(login.key(), 0);
        EXPECT_NE(login.id(), playerId);
        const OneMessage reply = SignIn(deployment, login);
        EXPECT_NE(reply.login().id(), playerId) << "what was heard signs in as the player";
    }

    // The real servers' account is still the player's, and the game goes on with it there.
    drive::Session session({.home = home, .deployment = folder.path / "real.json"});
    drive::Step::Run(session, "run 5");
    EXPECT_EQ(AccountIdentity::ID(), playerId);
    EXPECT_EQ(AccountIdentity::Key(), playerKey);
}

}  // namespace
