/*
 * Decides whether a message meets a mishap: arranged faults that match its effect and kind are
 * used up in the order they were added, and failing those a seeded generator may strike.
 */
#include "local_servers/wire/Faults.h"

#include <algorithm>
#include <iterator>

namespace servers {

namespace {
constexpr int64_t kLongestDelayMs = 8000;
}

void Faults::Stir(const Mayhem& stirred) {
    mayhem = stirred;
    // Seeding anew makes the same seed give the same run of strikes.
    chance.seed(stirred.seed);
}

void Faults::Clear() {
    pending.clear();
    mayhem = {};
}

std::optional<Fault> Faults::Take(Fault::Effect effect, OneMessage::Type kind) {
    const auto found = std::ranges::find_if(
        pending, [&](const Fault& fault) { return fault.effect == effect && fault.kind == kind && fault.times > 0; });
    if (found == pending.end()) return AtRandom(effect, kind);
    // A used-up fault stays in the list with 0 times and is passed over.
    --found->times;
    return *found;
}

std::vector<Fault> Faults::Unstruck() const {
    std::vector<Fault> left;
    std::ranges::copy_if(pending, std::back_inserter(left), [](const Fault& fault) { return fault.times > 0; });
    return left;
}

std::optional<Fault> Faults::AtRandom(Fault::Effect effect, OneMessage::Type kind) {
    if (mayhem.percent <= 0 || std::ranges::find(mayhem.effects, effect) == mayhem.effects.end()) return std::nullopt;
    // 30 percent over 3 effects gives each question about one of them odds of 0.1.
    const double odds = mayhem.percent / 100.0 / static_cast<double>(mayhem.effects.size());
    if (std::uniform_real_distribution<double>(0, 1)(chance) >= odds) return std::nullopt;
    return Fault{
        .effect = effect,
        .kind = kind,
        .delayMs = std::uniform_int_distribution<int64_t>(1, kLongestDelayMs)(chance),
    };
}

}  // namespace servers
