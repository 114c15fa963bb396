// A player's camper and caravans. Their furniture is in the Furniture book.
#pragma once

#include <vector>

#include "data/trailer/TrailerLayout.h"
#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct Trailers {
    std::vector<CampingCarInfo> cars;  ///< by index
    std::vector<int> scores;           ///< of the last tally, by index
    RECORD("Trailers", cars, scores)

    static Trailers& Of(const Account& account);

    /// An empty trailer of the smallest size, which owns its one colour.
    CampingCarInfo& Add(int colorIdx);
    /// Refuses the request when the player has no such trailer.
    CampingCarInfo& Owned(int carIdx);
    int TotalScore() const;

    static void SetYarn(CampingCarInfo& car, const YarnPlaceData& yarn);
    static TrailerLayout LayoutOf(const Account& account, int carIdx);
    /// As the trailer stands now.
    static int ScoreOf(const Account& account, int carIdx);
};

}  // namespace servers
