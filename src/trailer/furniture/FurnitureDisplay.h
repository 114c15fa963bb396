// What the furniture screens show of a piece, and the order in which they list them.
#pragma once

#include <string>

#include "data/DataMgr.h"
#include "ui/IconMgr.h"

class FurnitureDisplay {
public:
    static int Rate(const FurnitureData& piece) { return static_cast<int>(piece.rate); }
    static Sprite Icon(const FurnitureData& piece) { return IconMgr::GetFunritureIconImg(piece.id, piece.setId); }
    static Sprite Frame(const FurnitureData& piece) { return IconMgr::GetTrailerRateIcon(piece.rate); }
    static std::string Name(int id) { return DataMgr::GetString(fmt::format("_furniture_name_{}", id)); }

    // The greater key first, and among equals the greater id.
    template <class Key>
    static void Sort(std::vector<const FurnitureData*>& pieces, Key key) {
        std::ranges::sort(pieces, std::greater{},
                          [&key](const FurnitureData* piece) { return std::pair(key(*piece), piece->id); });
    }
};
