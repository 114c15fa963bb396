#include "app/Game.h"

#include <chrono>
#include <vector>

#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Told.h"
#include "engine/device/LinkInbox.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "local_servers/LocalServers.h"
#include "state/account/AccountIdentity.h"

namespace {

std::filesystem::path OwnServersHome(const Game::Options& options) {
    return Storage::DataFolderOf(options.home) / "servers";
}

// Sets the deployment, and returns the local servers if it leads to them.
std::unique_ptr<servers::LocalServers> Deploy(const Game::Options& options) {
    // Everything that the game and its servers keep lies below this folder: one that can't be written is named
    // before anything else fails on it.
    Files::MakeFolder(Storage::DataFolderOf(options.home));
    if (!options.deployment.empty()) {
        Deployment::SetCurrent(Deployment::Load(options.deployment), options.deployment);
        return nullptr;
    }
    auto localServers = std::make_unique<servers::LocalServers>(
        servers::LocalServers::Options{.home = OwnServersHome(options),
                                       .inUseMessage = Storage::InUseMessage(options.home),
                                       .clock = Time::UnixMs,
                                       .seed = options.seed});
    Deployment::SetCurrent(localServers->GetDeployment());
    if (options.windowed) localServers->Start();
    return localServers;
}

}  // namespace

Game::Game(const Options& options)
    : pumpsServers(!options.windowed),
      localServers(Deploy(options)),
      platform({.home = options.home, .windowed = options.windowed}) {
    if (options.seed) Random::Seed(*options.seed);
    // A home that has never had servers of its own kept, in an earlier build, the account of the servers that a
    // deployment file named.
    AccountIdentity::UseServers(localServers ? "" : Deployment::Current().ServersIdentity(),
                                !Files::Exists(OwnServersHome(options) / "realm.sqlite"));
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
    if (const auto* exposed = dynamic_cast<const Files::Exposed*>(&error)) {
        return Format(DataMgr::BuiltInString("_home_exposed"), exposed->place.string());
    }
    if (dynamic_cast<const Files::Full*>(&error)) {
        return Format(DataMgr::BuiltInString("_home_disk_full"), Storage::DataFolderOf(home).string());
    }
    if (const auto* exposed = dynamic_cast<const LinkInbox::Exposed*>(&error)) {
        return Format(DataMgr::BuiltInString("_links_exposed"), exposed->folder.string());
    }
    if (dynamic_cast<const Storage::InUse*>(&error)) {
        return Format(DataMgr::BuiltInString("_home_in_use"), Storage::DataFolderOf(home).string());
    }
    if (const auto* told = dynamic_cast<const Told*>(&error)) {
        const std::vector<FormatArg> values(told->arguments.begin(), told->arguments.end());
        return TryFormatList(DataMgr::BuiltInString(told->key), values).value_or(told->what());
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
