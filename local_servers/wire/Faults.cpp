#include "local_servers/wire/Faults.h"

#include <algorithm>

namespace servers {

std::optional<Fault> Faults::Take(Fault::Effect effect, OneMessage::Type kind) {
    const auto found = std::ranges::find_if(
        pending, [&](const Fault& fault) { return fault.effect == effect && fault.kind == kind && fault.times > 0; });
    if (found == pending.end()) return std::nullopt;
    --found->times;
    return *found;
}

}  // namespace servers
