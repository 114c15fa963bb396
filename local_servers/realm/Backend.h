// What the login and game servers share and what outlasts a request: the database, the tables, the clock and the dice.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "data/GameTables.h"
#include "data/StageLibrary.h"
#include "local_servers/realm/Realm.h"
#include "local_servers/store/Database.h"

namespace servers {

class Backend {
public:
    using Clock = std::function<int64_t()>;

    Backend(const std::filesystem::path& databaseFile, const AssetReader& resources, std::string_view tablePassPhrase,
            ContentServer& content, Clock clock, uint64_t seed);

    /// Runs `work` in a transaction and commits it, unless it throws. Returns the pushes that are then to be sent.
    std::vector<Push> Transact(const std::function<void(Realm&)>& work);

    int64_t Now() const { return clock(); }
    const GameTables& Tables() const { return tables; }

private:
    Database database;
    GameTables tables;
    StageLibrary stages;
    ContentServer& content;
    Clock clock;
    Dice dice;
};

}  // namespace servers
