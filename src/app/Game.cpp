#include "app/Game.h"

#include <chrono>

#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "local_servers/LocalServers.h"

namespace {

servers::LocalServers::Options ServersOptions(const Game::Options& options) {
    return {.home = Storage::DataFolderOf(options.home) / "servers",
            .inUseMessage = Storage::InUseMessage(options.home),
            .clock = Time::UnixMs,
            .seed = options.seed};
}

// Everything that the game and its servers keep lies below this folder: one that can't be written is named before
// anything else fails on it.
void MakeDataFolder(const Game::Options& options) {
    Files::MakeFolder(Storage::DataFolderOf(options.home));
}

// Sets the deployment, and returns the local servers if it leads to them.
std::unique_ptr<servers::LocalServers> Deploy(const Game::Options& options, Game::ServersAhead ahead) {
    if (!options.deployment.empty()) {
        MakeDataFolder(options);
        Deployment::SetCurrent(Deployment::Load(options.deployment));
        return nullptr;
    }
    std::unique_ptr<servers::LocalServers> localServers;
    if (ahead.valid()) {
        localServers = ahead.get();
    } else {
        MakeDataFolder(options);
        localServers = std::make_unique<servers::LocalServers>(ServersOptions(options));
    }
    Deployment::SetCurrent(localServers->GetDeployment());
    if (options.windowed) localServers->Start();
    return localServers;
}

}  // namespace

Game::ServersAhead Game::DeployAhead(const Options& options) {
    if (!options.deployment.empty()) return {};
    Engine::ConfigureHeap();  // before a second thread allocates
    return std::async(std::launch::async, [options] {
        MakeDataFolder(options);
        return std::make_unique<servers::LocalServers>(ServersOptions(options));
    });
}

Game::Game(const Options& options, ServersAhead ahead)
    : pumpsServers(!options.windowed),
      localServers(Deploy(options, std::move(ahead))),
      platform({.home = options.home, .windowed = options.windowed}) {
    if (options.seed) Random::Seed(*options.seed);
    TextLayout::OpenFonts("Tasselkin 털실 毛線 毛糸 Len");
    // A window wider or taller than the portrait canvas shows knitting beside it.
    Renderer::SetSurround(
        {.ground = Color::Rgb(0xD9C4A3), .tile = Sprite::Get("ui/stitch"), .tint = Color::Rgb(0xEBD9BC)});
    Scenes::Load("Title");
}

// What the renderer keeps of the game's looks goes with it, so that nothing of its sheets outlives it.
Game::~Game() {
    Renderer::ClearSurround();
}

std::string Game::Explain(const std::exception& error, const std::filesystem::path& home) {
    if (const auto* unwritable = dynamic_cast<const Files::Unwritable*>(&error)) {
        const char* key = unwritable->isFolder ? "_folder_unwritable" : "_file_unwritable";
        return Format(DataMgr::BuiltInString(key), unwritable->place.string());
    }
    if (dynamic_cast<const Files::Full*>(&error)) {
        return Format(DataMgr::BuiltInString("_home_disk_full"), Storage::DataFolderOf(home).string());
    }
    if (dynamic_cast<const Storage::InUse*>(&error)) {
        return Format(DataMgr::BuiltInString("_home_in_use"), Storage::DataFolderOf(home).string());
    }
    return error.what();
}

void Game::Step(double seconds) {
    using Clock = std::chrono::steady_clock;
    if (localServers && pumpsServers) {
        const Clock::time_point start = Clock::now();
        localServers->Pump();
        serversSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    engine.Step(seconds);
}
