/*
 * The constructor fills in the missing options, builds Parts, which opens the servers, and then
 * reads back the ports they really got. Those ports go into the saved HomeRecord, the Deployment
 * for clients and the published content, so the three agree. Afterwards either the thread of Start
 * or the caller of Pump alternates between Parts::Tick and the network. Parts owns everything, and
 * the order of its members decides what is ready when.
 */
#include "local_servers/LocalServers.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "foundation/TavikConverter.h"
#include "local_servers/GameServer.h"
#include "local_servers/HomeRecord.h"
#include "local_servers/LoginServer.h"
#include "local_servers/account/Directory.h"
#include "local_servers/battle/BattleServer.h"
#include "local_servers/battle/Matchmaker.h"
#include "local_servers/content/ContentServer.h"
#include "local_servers/pages/PageServer.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/wire/Complaints.h"
#include "local_servers/wire/Faults.h"

namespace servers {
namespace {

constexpr std::chrono::milliseconds kTickInterval(20);

// This clock goes to the backend and may jump when the system's time is set. Connection limits use
// SteadyTime instead, which never goes back.
int64_t SystemTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

FolderLock LockHome(const LocalServers::Options& options) {
    // The folder has to exist before it can be locked, as at a first start.
    Files::MakeFolder(options.home);
    return FolderLock(options.home, !options.inUseMessage.empty()
                                        ? options.inUseMessage
                                        : fmt::format("Other servers are already using {}. Stop them, or start these "
                                                      "with --home DIR.",
                                                      std::filesystem::absolute(options.home).string()));
}

std::chrono::milliseconds SteadyTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

}  // namespace

struct LocalServers::Parts {
    // Reads `*options.seed` unchecked, so the seed must be filled in beforehand. Members are built
    // in the order of their declaration: `kept` before whatever takes a port from it, and
    // `deployment` before the backend, which needs its pass phrase.
    explicit Parts(const Options& options)
        : lock(LockHome(options)),
          kept(HomeRecord::Load(options.home)),
          content(options.home, kept.contentPort),
          pages(options.packed / "resources" / "pages", {}, kept.pagePort),
          backend(options.home / "realm.sqlite", FolderReader(options.packed / "resources"), deployment.tablePassPhrase,
                  content, options.clock, *options.seed),
          network(options.steadyClock, options.peerUser) {}

    void Tick() {
        login.Tick();
        game.Tick();
        battle.Tick();
    }

    // Called from the initializers of the three message servers, so the network, backend, faults,
    // complaints and `kept` have to be declared above them.
    MessageServer::Site SiteOn(int port) { return {network, backend, faults, complaints, kept.frameKey, port}; }

    FolderLock lock;  // first, so that nothing touches the home before it is ours
    HomeRecord kept;
    Deployment deployment = Deployment::Development();
    ContentServer content;
    PageServer pages;
    Backend backend;
    Faults faults;
    Complaints complaints;
    Network network;
    // The callback refers to `game`, which is built later, so it must not run before Parts is
    // complete.
    BattleServer battle{SiteOn(kept.battlePort), [this](const std::vector<Push>& pushes) { game.Deliver(pushes); }};
    Matchmaker matchmaker{backend, battle};
    GameServer game{SiteOn(kept.gamePort), matchmaker};
    // The login server tells clients the game server's port, so `game` has to have its port by
    // now.
    LoginServer login{SiteOn(kept.loginPort), game.Port()};
    std::jthread thread;  // last, so that it ends first
};

LocalServers::LocalServers(Options options) {
    if (options.packed.empty()) options.packed = Resources::PackageFolder();
    if (!options.clock) options.clock = SystemTimeMs;
    if (!options.steadyClock) options.steadyClock = SteadyTime;
    if (!options.seed) options.seed = std::random_device()();
    // Everything before this line makes the options complete, as Parts uses them without looking
    // for gaps.
    parts = std::make_unique<Parts>(options);

    HomeRecord& kept = parts->kept;
    // A kept port may have been 0 or taken by another program. Saving the actual ones lets the
    // next start ask for them again.
    kept.contentPort = Content().Port();
    kept.pagePort = parts->pages.Port();
    kept.loginPort = parts->login.Port();
    kept.gamePort = parts->game.Port();
    kept.battlePort = parts->battle.Port();
    kept.Save(options.home);

    Deployment& deployment = parts->deployment;
    deployment.isLocal = true;
    // The same key that SiteOn gave the message servers; with another, clients could not speak to
    // them.
    deployment.frameKey = kept.frameKey;
    deployment.loginV4Address = kLoopback;
    deployment.loginPort = parts->login.Port();
    deployment.gamePort = parts->game.Port();
    deployment.battlePort = parts->battle.Port();
    deployment.serversUser = getuid();
    deployment.cdnUrl = deployment.cdnPrefix = deployment.objectStoragePrefix = Content().Url();
    deployment.cdnByPassUrl = Content().Url() + "android/CdnByPass.txt";
    deployment.trustedAuthority = Content().Authority();
    deployment.webPageUrl = parts->pages.Url();
    deployment.forumKoreanUrl = deployment.forumWorldwideUrl = parts->pages.ForumUrl();

    // A copy, so the backend's own tables keep their URL. The picture URL depends on this start's
    // content server, so the table is serialized and encrypted anew each time, with the pass
    // phrase that the backend was given.
    RuleData rules = parts->backend.Tables().ruleData;
    rules.mapDownloadUrl = Content().PicturesUrl();
    Publication publication = Publication::Load(options.packed / "cdn");
    publication.PutRulesTable(
        TavikConverter::AESEncrypt256(TavikConverter::Serialize(rules), deployment.tablePassPhrase));
    publication.servers = IP_Port({}, {}, deployment.loginPort, {}, deployment.gamePort, deployment.battlePort);
    Content().Publish(std::move(publication));
}

// Defined here because unique_ptr can only delete Parts where the type is complete. The thread is
// stopped and joined before the servers it uses go away.
LocalServers::~LocalServers() = default;

const Deployment& LocalServers::GetDeployment() const {
    return parts->deployment;
}

void LocalServers::Start() {
    parts->thread = std::jthread([&parts = *parts](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            parts.Tick();
            // Runs the network for one interval at a time, so that the clocked work and a request
            // to stop get their turn.
            parts.network.RunFor(kTickInterval);
        }
    });
}

void LocalServers::Pump() {
    parts->Tick();
    parts->network.Poll();
}

void LocalServers::Arrange(const std::function<void(const Account&)>& action) {
    // Going through the game server's Deliver lets the pushes that the change causes reach players
    // who are connected.
    parts->game.Deliver(parts->backend.Transact([&](Realm& realm) { action(Directory(realm).LatestOrNext()); }));
}

ContentServer& LocalServers::Content() {
    return parts->content;
}

LoginServer& LocalServers::GetLoginServer() {
    return parts->login;
}

Faults& LocalServers::GetFaults() {
    return parts->faults;
}

Matchmaker& LocalServers::GetMatchmaker() {
    return parts->matchmaker;
}

void LocalServers::CutConnections() {
    parts->network.CloseConnections();
}

void LocalServers::SetDown(bool down) {
    // New connections are turned away before the old ones are cut, so that no client slips back in
    // between.
    parts->network.SetAccepting(!down);
    if (down) CutConnections();
}

}  // namespace servers
