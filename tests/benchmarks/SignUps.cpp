// A new player's sign-up among few accounts and among many: the login server's round trip, from the connection to
// its reply, which makes the account. It must not grow with the realm.
#include <array>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/network/TcpSocket.h"
#include "foundation/TavikConverter.h"
#include "local_servers/LocalServers.h"
#include "local_servers/account/Directory.h"
#include "protocol/Frame.h"
#include "protocol/Protocol.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSignUps = 100;

// The servers are pumped here, on the benchmark's thread, as the game pumps its own.
OneMessage SignUp(servers::LocalServers& servers, const std::string& device) {
    const Deployment& deployment = servers.GetDeployment();
    TcpSocket socket;
    if (!socket.Connect(deployment.loginV4Address, deployment.loginPort, 5s))
        throw std::runtime_error("No login server");
    OneMessage message;
    message.set_type(OneMessage::LOGIN);
    message.mutable_login()->set_id(device);
    const Bytes sealed = TavikConverter::AESEncrypt256(ToBytes(message.SerializeAsString()), deployment.frameKey);
    socket.Send(Frame{true, sealed}.Encode());
    FrameReader reader;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        servers.Pump();
        std::array<uint8_t, 4096> bytes{};
        reader.Append(std::span(bytes).first(socket.Receive(bytes)));
        if (const std::optional<Frame> frame = reader.Next()) {
            OneMessage reply;
            reply.ParseFromArray(frame->payload.data(), static_cast<int>(frame->payload.size()));
            return reply;
        }
    }
    throw std::runtime_error("The login server did not answer");
}

void SignUps(benchmark::State& state, int accounts) {
    TemporaryFolder home;
    servers::LocalServers servers({.home = home.path});
    // Those already there signed up in one transaction, as the same number of players would have one by one.
    servers.Arrange([&](const servers::Account& anyone) {
        const servers::Directory directory(anyone.realm);
        for (int account = 0; account < accounts; ++account) directory.Welcome(fmt::format("earlier-{}", account));
    });
    // That transaction leaves the allocator millions of small free chunks, which its first large allocation would
    // gather up (some 100 ms among 10,000 accounts): that is the setup's cost, not the first sign-up's.
    malloc_trim(0);
    int device = 0;
    for (auto _ : state) {
        const OneMessage reply = SignUp(servers, fmt::format("newcomer-{}", device++));
        if (reply.result() != OneMessage::RESULT_SUCCESS || reply.login().key() == 0) {
            return FailRow(state, "a sign-up was refused: " + OneMessage::ResultCode_Name(reply.result()));
        }
    }
}

}  // namespace

void AddSignUpRows(const Form& form) {
    for (const int accounts : {10, 10'000}) {
        AddRow(fmt::format("SignUp/{}_accounts", accounts), [accounts](auto& state) { SignUps(state, accounts); })
            ->Iterations(form.Times(kSignUps))
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}
