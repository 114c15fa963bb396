// One player, real or made up, during one request: a handle that the books and Stored() take.
#pragma once

#include <string>
#include <utility>

#include "local_servers/realm/Realm.h"

namespace servers {

class Account {
public:
    Account(Realm& realm, std::string uuid) : realm(realm), uuid(std::move(uuid)) {}

    /// Sent after the reply, if the request succeeds and the player is connected.
    void Push(const OneMessage& message) const { realm.pushes.push_back({uuid, message}); }

    Realm& realm;
    const std::string uuid;
};

}  // namespace servers
