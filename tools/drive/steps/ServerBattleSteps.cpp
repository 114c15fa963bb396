// The `server` steps that arrange the matchmaking.
#include "local_servers/battle/Matchmaker.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

using servers::LocalServers;

const ServerStep duels("duels",
                       [](LocalServers& localServers, Arguments&) { localServers.GetMatchmaker().formsDuels = true; });

const ServerStep noBattleServer("no-battle-server", [](LocalServers& localServers, Arguments&) {
    localServers.GetMatchmaker().battlePort = 0;
});

}  // namespace
}  // namespace drive
