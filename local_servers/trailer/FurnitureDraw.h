// The draw of a piece of furniture, as boxes and the combine make it.
#pragma once

#include <optional>

#include "data/tables/FurnitureTables.h"
#include "local_servers/realm/Account.h"

namespace servers {

/// The id of a piece of that rate. It is of the wished kind and type as far as the rate has such a piece.
int DrawFurniture(Realm& realm, int rate, std::optional<int> kinds = {}, std::optional<GridType> type = {});

}  // namespace servers
