#include "local_servers/realm/Realm.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/GameCalendar.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

/// A new realm has two grand prix behind it, so that there are winners to show.
constexpr int kFirstSeason = Define::GRANDPRIX_SEASON_VALUE + 2;

struct UuidCounter {
    int64_t last = 0;
    RECORD("UuidCounter", last)
};

struct Founding {
    int month = 0;
    RECORD("Founding", month)
};

int MonthsSinceYearZero(int64_t timeMs) {
    const int yearAndMonth = GameCalendar::SeasonMonth(timeMs);
    return yearAndMonth / 100 * 12 + yearAndMonth % 100;
}

}  // namespace

std::string Realm::NewUuid() {
    // The counter alone makes it unique, also when a seeded run repeats its draws.
    return fmt::format("{:08x}{:08x}", static_cast<uint32_t>(dice.Bits()), ++Stored<UuidCounter>(*this).last);
}

int Realm::Season() {
    int& founded = Stored<Founding>(*this).month;
    if (founded == 0) founded = MonthsSinceYearZero(now);
    return kFirstSeason + std::max(0, MonthsSinceYearZero(now) - founded);
}

}  // namespace servers
