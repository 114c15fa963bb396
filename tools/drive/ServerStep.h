// The forms of the `server` step, which arranges the local servers. Defining a ServerStep makes it known by the word
// after "server".
#pragma once

#include <functional>
#include <map>
#include <string>

#include "local_servers/LocalServers.h"
#include "local_servers/realm/Account.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {

class ServerStep {
public:
    /// A form that changes or checks the player's account, in one transaction.
    ServerStep(const std::string& name, void (*run)(const servers::Account&, Arguments&));
    /// A form that works on the servers as a whole.
    ServerStep(const std::string& name, void (*run)(servers::LocalServers&, Arguments&));
    /// A form that also looks at the client, or runs frames.
    ServerStep(const std::string& name, Step::Function run);

    static void Run(Session& session, Arguments& arguments);

    /// Fails when the session plays against another deployment.
    static servers::LocalServers& ServersOf(Session& session);

private:
    static std::map<std::string, std::function<void(Session&, Arguments&)>>& All();
};

}  // namespace drive
