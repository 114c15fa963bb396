// What the player's screens call a trailer.
#pragma once

#include <string>

#include "data/DataMgr.h"

// The camper, or a caravan with its number.
inline std::string TrailerName(int carIndex) {
    return carIndex == 0 ? DataMgr::GetString("_camper") : DataMgr::GetString("_caravan") + std::to_string(carIndex);
}
