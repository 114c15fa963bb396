// The whole client without its window: the local servers unless a deployment names others, the platform's services,
// the engine, and the wiring between the layers. It starts on the title.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "foundation/Platform.h"

namespace servers {
class LocalServers;
}

class Game {
public:
    struct Options {
        std::filesystem::path home;        // empty: the user's XDG folders
        std::filesystem::path deployment;  // empty: the local servers
        bool windowed = false;             // otherwise the local servers take their turns within Step
        std::optional<uint64_t> seed;
    };

    using ServersAhead = std::future<std::unique_ptr<servers::LocalServers>>;

    // The local servers that the options lead to, begun on a thread of their own, so that they open their database and
    // their publication while the window opens; none where a deployment names other servers. For the Game made with
    // the same options, which throws what their start threw.
    static ServersAhead DeployAhead(const Options& options);
    // Throws std::runtime_error with a message for the player.
    explicit Game(const Options& options, ServersAhead ahead = {});
    // What stopped a game from starting, in the words and the language of the player, who has nothing of the game's
    // own to read yet.
    static std::string Explain(const std::exception& error, const std::filesystem::path& home);
    ~Game();

    void Step(double seconds);
    // What the local servers' turn took in the last step, where they take it within Step. The game as played
    // gives them a thread of their own.
    double ServersSeconds() const { return serversSeconds; }

    // Null when a deployment file names the servers.
    servers::LocalServers* Servers() { return localServers.get(); }

private:
    const bool pumpsServers;
    double serversSeconds = 0;
    std::unique_ptr<servers::LocalServers> localServers;  // first, since the rest needs their deployment
    Platform platform;
    Wiring wiring;
    Engine engine;  // last, so that the scenes end while all that they use still stands
};
