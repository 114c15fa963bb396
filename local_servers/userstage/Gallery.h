// The stages that players have published, and the lists in which clients ask for them.
#pragma once

#include <string>
#include <vector>

#include "foundation/Record.h"
#include "local_servers/realm/Realm.h"

namespace servers {

struct PublishedStage {
    std::string authorUuid;
    CustomStageData data;
    RECORD("PublishedStage", authorUuid, data)
};

struct Gallery {
    std::vector<PublishedStage> stages;
    RECORD("Gallery", stages)

    static Gallery& Of(Realm& realm);
};

}  // namespace servers
