// Crowds the local servers from this computer, as a hostile user might, to see that players still get in: silent
// connections opened at a rate, sign-ins that are begun and never finished, and a player who signs in and comes back,
// timed. It speaks to loopback alone, and every run ends by itself.
//
//   tasselkin-crowd flood --ports 4001,4002,4003 --rate 150 --hold 4.5 --for 60
//   tasselkin-crowd hold --deployment FILE --count 32 --for 60
//   tasselkin-crowd sign-in --deployment FILE
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/network/TcpSocket.h"
#include "engine/storage/FileDescriptor.h"
#include "foundation/Deployment.h"
#include "foundation/TavikConverter.h"
#include "protocol/Frame.h"
#include "protocol/Protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr char kLoopback[] = "127.0.0.1";
// Bounds on any run, whatever it is asked.
constexpr double kLongestRun = 300;
constexpr int kHighestRate = 2000;
constexpr size_t kMostOpen = 16000;
constexpr int kMostHeld = 256;
constexpr auto kPingEvery = std::chrono::minutes(1);

/// Starts a connection to a loopback port without waiting for it.
FileDescriptor StartConnection(int port) {
    FileDescriptor descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor) connect(descriptor.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return descriptor;
}

void RaiseOpenFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int Flood(const std::vector<int>& ports, int rate, double hold, double duration) {
    RaiseOpenFiles();
    struct Held {
        FileDescriptor descriptor;
        Clock::time_point until;
    };
    std::deque<Held> held;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(Seconds(duration));
    const auto holdFor = std::chrono::duration_cast<Clock::duration>(Seconds(hold));
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / rate));
    size_t opened = 0;
    size_t mostOpen = 0;
    for (auto next = start; next < end; next += interval) {
        std::this_thread::sleep_until(next);
        const auto now = Clock::now();
        while (!held.empty() && held.front().until <= now) held.pop_front();
        for (const int port : ports) {
            if (held.size() >= kMostOpen) break;
            held.push_back({StartConnection(port), now + holdFor});
            ++opened;
        }
        mostOpen = std::max(mostOpen, held.size());
    }
    fmt::print("flood: {} connections in {:.1f} s, {} open at most\n", opened, Seconds(Clock::now() - start).count(),
               mostOpen);
    return 0;
}

/// A client's end of a connection: frames enciphered with the servers' key, as the game's first ones are.
class Line {
public:
    explicit Line(std::string key) : key(std::move(key)) {}

    bool Connect(int port) {
        reader.Reset();
        return socket.Connect(kLoopback, port, std::chrono::seconds(5));
    }

    void Send(const OneMessage& message) {
        const Bytes payload = TavikConverter::AESEncrypt256(ToBytes(message.SerializeAsString()), key);
        const Bytes frame = Frame{true, payload}.Encode();
        for (ByteView left = frame; !left.empty() && socket.IsConnected();) left = left.subspan(socket.Send(left));
    }

    /// The next message of that kind, or the message of no kind that the servers send when they are full; none once
    /// the connection is lost or `patience` has passed.
    std::optional<OneMessage> Await(OneMessage::Type kind, Seconds patience) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(patience);
        while (Clock::now() < until) {
            while (const auto message = Next()) {
                if (message->type() == kind || message->type() == OneMessage::NONE) return message;
            }
            if (!socket.IsConnected()) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    /// Reads what has come, and says whether the connection is still open.
    bool Drain() {
        while (Next()) {
        }
        return socket.IsConnected();
    }

private:
    std::optional<OneMessage> Next() {
        while (true) {
            if (auto frame = reader.Next()) {
                OneMessage message;
                const Bytes payload = frame->enciphered
                                          ? TavikConverter::AESDecrypt256(frame->payload, 0, frame->payload.size(), key)
                                          : frame->payload;
                if (message.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) return message;
                continue;
            }
            std::array<uint8_t, 4096> chunk{};
            const size_t count = socket.Receive(chunk);
            if (count == 0) return std::nullopt;
            reader.Append(std::span(chunk).first(count));
        }
    }

    std::string key;
    TcpSocket socket;
    FrameReader reader;
};

OneMessage VersionCheck() {
    OneMessage message;
    message.set_type(OneMessage::VERSIONCHECK);
    message.mutable_versioncheck()->set_version(kProtocolVersion);
    return message;
}

int Hold(const Deployment& deployment, int count, double duration) {
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(count));
    int begun = 0;
    for (int i = 0; i < count; ++i) {
        Line& line = lines.emplace_back(deployment.frameKey);
        if (!line.Connect(deployment.loginPort)) continue;
        line.Send(VersionCheck());
        const auto reply = line.Await(OneMessage::VERSIONCHECK, Seconds(5));
        if (reply && reply->type() == OneMessage::VERSIONCHECK) ++begun;
    }
    fmt::print("hold: {} of {} sign-ins begun\n", begun, count);
    std::fflush(stdout);

    OneMessage ping;
    ping.set_type(OneMessage::PING);
    const auto start = Clock::now();
    auto nextPing = start + kPingEvery;
    while (Clock::now() - start < Seconds(duration)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const bool pings = Clock::now() >= nextPing;
        if (pings) nextPing += kPingEvery;
        for (Line& line : lines) {
            if (pings) line.Send(ping);
            line.Drain();
        }
    }
    const auto open = std::ranges::count_if(lines, &Line::Drain);
    fmt::print("hold: {} of {} still open after {:.0f} s\n", open, count, duration);
    return 0;
}

/// Signs in as the game does, and says how long it took and what went wrong.
std::optional<OneMessage::Login> SignIn(const Deployment& deployment, const OneMessage::Login& as, const char* who) {
    const auto start = Clock::now();
    const auto fail = [&](std::string_view step, const std::optional<OneMessage>& reply) {
        fmt::print("{}: failed at {} after {:.3f} s: {}\n", who, step, Seconds(Clock::now() - start).count(),
                   reply ? OneMessage::ResultCode_Name(reply->result()) : "no reply");
        return std::nullopt;
    };
    const auto ask = [](Line& line, const OneMessage& request) {
        line.Send(request);
        return line.Await(request.type(), Seconds(30));
    };
    const auto succeeded = [](const std::optional<OneMessage>& reply) {
        return reply && reply->result() == OneMessage::RESULT_SUCCESS;
    };
    Line login(deployment.frameKey);
    if (!login.Connect(deployment.loginPort)) return fail("connecting to the login server", std::nullopt);
    if (const auto reply = ask(login, VersionCheck()); !succeeded(reply)) return fail("the version check", reply);
    OneMessage request;
    request.set_type(OneMessage::LOGIN);
    *request.mutable_login() = as;
    const auto loggedIn = ask(login, request);
    if (!succeeded(loggedIn)) return fail("the login", loggedIn);

    Line game(deployment.frameKey);
    if (!game.Connect(loggedIn->login().port())) return fail("connecting to the game server", std::nullopt);
    request.Clear();
    request.set_type(OneMessage::ACCOUNTCHECK);
    request.mutable_accountcheck()->set_id(loggedIn->login().id());
    request.mutable_accountcheck()->set_loginkey(loggedIn->login().code());
    for (const OneMessage::Type kind :
         {OneMessage::ACCOUNTCHECK, OneMessage::ACCOUNTCHECKEXTEND, OneMessage::ACCOUNTCHECK2}) {
        request.set_type(kind);
        if (const auto reply = ask(game, request); !succeeded(reply)) return fail(OneMessage::Type_Name(kind), reply);
        request.Clear();
    }
    fmt::print("{}: signed in in {:.3f} s\n", who, Seconds(Clock::now() - start).count());
    return loggedIn->login();
}

int SignInTwice(const Deployment& deployment) {
    OneMessage::Login newcomer;
    newcomer.set_id(fmt::format("crowd-{}", getpid()));
    const auto first = SignIn(deployment, newcomer, "new player");
    if (!first) return 1;
    OneMessage::Login returning;
    returning.set_id(first->id());
    returning.set_key(first->key());
    return SignIn(deployment, returning, "returning player") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Crowds the local servers from this computer, and times a player's sign-in among the crowd.");
    arguments.require_subcommand(1);
    std::vector<int> ports;
    int rate = 150;
    double hold = 4.5;
    double duration = 60;
    std::string deploymentFile;
    int count = 32;

    CLI::App* flood = arguments.add_subcommand("flood", "Opens silent connections at a rate, and holds each a while");
    flood->add_option("--ports", ports, "The ports, each of which gets `rate` a second")->required()->delimiter(',');
    flood->add_option("--rate", rate, "Connections a second to each port")->check(CLI::Range(1, kHighestRate));
    flood->add_option("--hold", hold, "Seconds that each is held")->check(CLI::Range(0.0, 60.0));
    flood->add_option("--for", duration, "Seconds of the run")->check(CLI::Range(0.0, kLongestRun));

    CLI::App* holdCommand = arguments.add_subcommand("hold", "Begins sign-ins and never finishes them, pinging");
    holdCommand->add_option("--deployment", deploymentFile, "The servers' deployment file")->required();
    holdCommand->add_option("--count", count, "Sign-ins")->check(CLI::Range(1, kMostHeld));
    holdCommand->add_option("--for", duration, "Seconds of the run")->check(CLI::Range(0.0, kLongestRun));

    CLI::App* signIn = arguments.add_subcommand("sign-in", "A new player signs in, and then again as one who returns");
    signIn->add_option("--deployment", deploymentFile, "The servers' deployment file")->required();
    CLI11_PARSE(arguments, argc, argv);

    try {
        if (flood->parsed()) return Flood(ports, rate, hold, duration);
        const Deployment deployment = Deployment::Load(deploymentFile);
        if (holdCommand->parsed()) return Hold(deployment, count, duration);
        return SignInTwice(deployment);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
