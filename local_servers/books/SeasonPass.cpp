/*
 * Works on the pass stored for the realm's current season, so a new season leads to a fresh record
 * without any reset. The pattern is not stored but worked out from the date, and the daily refresh
 * sends its index.
 */
#include "local_servers/books/SeasonPass.h"

#include <algorithm>

#include "data/GameCalendar.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct Pass {
    SeasonPassInfo info;
    RECORD("Pass", info)
};

void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    *record.mutable_seasonpassinfo() = SeasonPass(account).Info();
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    refresh.set_passpatternindex(SeasonPass(account).PatternIndex());
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

// The season is read through the member realm, which must therefore stay declared before info.
SeasonPass::SeasonPass(const Account& account)
    : realm(account.realm), info(StoredFor<Pass>(realm.Season(), account).info) {
    info.set_seasonid(realm.Season());
}

int SeasonPass::PatternIndex() const {
    const BattlePassData& table = realm.tables.battlePassData;
    return GameCalendar::PassPatternIndex(realm.now, table.baseDate, static_cast<int>(table.passPatterns.size()));
}

const PassPatternData* SeasonPass::Pattern() const {
    const auto& patterns = realm.tables.battlePassData.passPatterns;
    // An empty table is handled before the index is asked for, since no index would fit it.
    return patterns.empty() ? nullptr : &patterns.at(static_cast<size_t>(PatternIndex()));
}

int SeasonPass::AddExp(int exp) const {
    // A multiplier below 1 counts as 1, so owning the pass never costs experience: 10 stays 10
    // with a multiplier of 0 and becomes 20 with 2.
    if (info.ownedpass() && Pattern()) exp *= std::max(1, Pattern()->bonusMultiplier);
    info.set_exp(info.exp() + exp);
    return exp;
}

}  // namespace servers
