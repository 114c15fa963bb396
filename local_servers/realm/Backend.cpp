/*
 * Wraps each piece of work in one transaction and a fresh Realm, and hands back the pushes only
 * once the commit is through. If the work throws, its pushes vanish with the Realm, but dice draws
 * stay used up.
 */
#include "local_servers/realm/Backend.h"

#include "data/GameCalendar.h"
#include "local_servers/store/Transaction.h"

namespace servers {

Backend::Backend(const std::filesystem::path& databaseFile, const AssetReader& resources,
                 std::string_view tablePassPhrase, ContentServer& content, Clock clock, uint64_t seed)
    : database(databaseFile), stages(resources), content(content), clock(std::move(clock)), dice(seed) {
    tables.Load(resources, tablePassPhrase);
}

std::vector<Push> Backend::Transact(const std::function<void(Realm&)>& work) {
    Transaction transaction(database);
    // Read once, so that the instant and the game day agree even if the day changes meanwhile.
    const int64_t now = Now();
    Realm realm{tables, stages, content, dice, transaction, now, GameCalendar::DayOf(now)};
    work(realm);
    transaction.Commit();
    return std::move(realm.pushes);
}

}  // namespace servers
