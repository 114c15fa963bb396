// A trailer's layout as the player's records hold it: the reading and the writing of those records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/trailer/UserTrailerData.h"

class PendingChanges;
class Trailer;

// A copy of what a save changes in the records, which can be put back.
class SavedLayout {
public:
    // What CampingCarConfirm carries.
    struct Difference {
        std::vector<std::string> returnFurnitures;
        std::vector<FurnitureInfo> updateFurnitureInfos;
        std::optional<FurnitureInfo> updateYarnInfo;

        bool Empty() const { return returnFurnitures.empty() && updateFurnitureInfos.empty() && !updateYarnInfo; }
    };

    static TrailerLayout Read(const UserTrailerData& trailer);
    static Difference Write(const Trailer& room, const PendingChanges& changes, UserTrailerData& trailer);
    // Takes pieces out of a trailer, and makes them free to place.
    static void Return(const Repeated<std::string>& uuids, UserTrailerData& trailer);

    SavedLayout(const UserTrailerData& trailer, const PendingChanges& changes);
    // The stock follows. No changes may be pending.
    void Restore() const;

private:
    UserTrailerData copy;
    Repeated<FurnitureInfo> pieces;
};
