// The stages that the made-up players publish, from the sample pictures of content/gallery.
#pragma once

#include "local_servers/userstage/Gallery.h"

namespace servers {

class MadeUpStages {
public:
    /// Enters a batch for the season, with likes and dates as if it had been played for a while.
    static void Enter(Realm& realm, int season);

    /// Publishes sample number `index`, which wraps around, as that player's.
    static PublishedStage& Publish(const Account& author, int index, int season);
};

}  // namespace servers
