// The pictures of a battle: choosing them, and cutting them as the clients will.
#pragma once

#include <vector>

#include "data/FrameData.h"
#include "local_servers/realm/Realm.h"

namespace servers {

class Boards {
public:
    /// Prefers cuts that can be solved without guessing. The pictures grow from round to round, and no round shows the
    /// picture that it showed in the battle of the mode opened before.
    static OneMessage::MapInfo Choose(Realm& realm, GameMode mode, int round);

    /// One for each seat in a battle of four, and otherwise one for all.
    static std::vector<FrameData> Cut(StageLibrary& stages, GameMode mode, const OneMessage::MapInfo& map);
};

}  // namespace servers
