/*
 * Applies a change of servers to the running game: the network addresses and the CDN address are
 * replaced, the account identity is carried over, and the game returns to the title.
 */
#include "net/upkeep/MovedServers.h"

#include "engine/core/Log.h"
#include "foundation/Deployment.h"
#include "net/NWMgr.h"
#include "net/NetMessages.h"
#include "state/account/AccountIdentity.h"

bool MovedServers::Follow() {
    const std::optional<std::string> before = Deployment::FollowMovedServers();
    if (!before) return false;

    const Deployment& deployment = Deployment::Current();
    Log::Info("The servers have moved to {}", deployment.cdnUrl);
    NWMgr::iP_Port = IP_Port(deployment.loginV4Address, deployment.loginV6Address, deployment.loginPort, "",
                             deployment.gamePort, deployment.battlePort);
    NWMgr::cdn_url = deployment.cdnUrl;
    // Needs both identities, the one from before the move and the current one, and comes before
    // the title starts a new sign-in.
    AccountIdentity::FollowServers(*before, deployment.ServersIdentity());
    NWMgr::GotoTitle(false);
    return true;
}

void MovedServers::FollowOrQuit(const std::string& text) {
    if (!Follow()) NetMessages::ShowThenQuit(text);
}
