/*
 * Runs the servers in one process until a stop signal comes. The options are parsed first, and the
 * clock and home folder they yield go into the LocalServers constructor. The deployment file is
 * then saved and the two play options are set, all before Start. From there the main thread only
 * waits for SIGINT or SIGTERM; leaving the try block destroys the servers. An exception on the way
 * is printed to stderr and gives exit code 1.
 */
#include <chrono>
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "local_servers/LocalServers.h"
#include "local_servers/LoginServer.h"
#include "local_servers/battle/Matchmaker.h"

namespace {

/// Threads inherit the blocking, so this comes before any is started.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A calendar clock that starts at `startMs` and runs on at the steady clock's pace.
std::function<int64_t()> ClockFrom(int64_t startMs) {
    using namespace std::chrono;
    // The origin is taken when `--at` is parsed, so time already runs while the servers are set
    // up. With a start of 1000, a call 250 ms later returns 1250, and changing the system's clock
    // has no effect on it.
    return [startMs, origin = steady_clock::now()] {
        return startMs + duration_cast<milliseconds>(steady_clock::now() - origin).count();
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path home = "tasselkin-servers-home";
    std::filesystem::path deploymentFile;
    bool duels = false;
    bool offerSkip = false;
    // Stays empty without `--at`, and is handed on like that.
    std::function<int64_t()> clock;

    CLI::App arguments("Runs Tasselkin's content, login, game and battle servers for clients on this computer.");
    arguments.add_option("--home", home, "The folder that keeps the accounts")->capture_default_str();
    arguments.add_option("--deployment", deploymentFile, "The file to write for clients [HOME/deployment.json]");
    arguments.add_flag("--duels", duels, "Those who ask for a battle of four play one against one");
    arguments.add_flag("--offer-skip", offerSkip, "Every new player is offered to skip the tutorials");
    arguments.add_option_function<std::string>(
        "--at",
        [&](const std::string& text) {
            const std::optional<int64_t> startMs = ParseUtcTime(text);
            if (!startMs) throw CLI::ValidationError("--at", "expected a time such as 2026-03-14T12:00:00Z");
            clock = ClockFrom(*startMs);
        },
        "Start the servers' clock at this time, as 2026-03-14T12:00:00Z, instead of the system's");
    CLI11_PARSE(arguments, argc, argv);
    // Waits for the parsing, because the default depends on the `--home` that was given.
    if (deploymentFile.empty()) deploymentFile = home / "deployment.json";

    try {
        // sigwait needs these signals blocked in every thread; one that left them open could be
        // ended by the default action instead.
        const sigset_t stopSignals = BlockStopSignals();
        servers::LocalServers localServers({.home = home, .clock = clock});
        localServers.GetDeployment().Save(deploymentFile);
        localServers.GetMatchmaker().formsDuels = duels;
        localServers.GetLoginServer().offersSkipToNewcomers = offerSkip;
        localServers.Start();
        fmt::print(
            "Serving until Ctrl+C. Start each client with a home of its own:\n"
            "  tasselkin --deployment {} --home DIR\n"
            "The file holds the servers' key, and only you can read it: give a copy to those you play with alone.\n",
            std::filesystem::absolute(deploymentFile).string());
        // Output to a pipe or file is buffered, and the wait below would hold the text back until
        // the end.
        std::fflush(stdout);

        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
