// All that the servers know, as one request sees it: at one instant and within one transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GameTables.h"
#include "local_servers/realm/Dice.h"
#include "protocol/Protocol.h"

class StageLibrary;

namespace servers {

class ContentServer;
class Transaction;

/// A message that a player gets unasked.
struct Push {
    std::string uuid;
    OneMessage message;
};

struct Realm {
    const GameTables& tables;
    StageLibrary& stages;
    ContentServer& content;
    Dice& dice;
    Transaction& transaction;
    const int64_t now;
    const int today;  ///< the game day
    std::vector<Push> pushes;

    /// Sixteen hexadecimal digits that name nothing else.
    std::string NewUuid();

    /// The number of the running season. It grows by one each month.
    int Season();
};

}  // namespace servers
