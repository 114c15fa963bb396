// Everything that shows of one trailer, and the text in which a friend's trailers travel:
//
//     carIndex,colorIndex,size[,bgIndex] / yarnId,x,y,rotation / furnitureId,posX,posY,rotation / ... | the next
//     trailer
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The yarn character that stands in a trailer; all zero when there is none.
struct YarnPlaceData {
    int yarnid = 0;
    Vec2i origin{};
    bool rotation = false;

    void Clear() { *this = {}; }
    bool operator==(const YarnPlaceData&) const = default;
};

struct TrailerLayout {
    struct Piece {
        int id = 0;
        Vec2i code{};  // of a FurniturePosition
        bool rotate = false;
        std::string uuid;  // not in the text

        bool operator==(const Piece&) const = default;
    };

    int carIndex = 0;
    int colorIndex = 0;
    int extendCount = 0;
    int bgIndex = 0;  // only the camper's counts
    YarnPlaceData yarn;
    std::vector<Piece> pieces;

    bool operator==(const TrailerLayout&) const = default;

    // None when the text is malformed, or names a trailer, colour, size or background that can't be.
    static std::optional<std::vector<TrailerLayout>> Parse(std::string_view deployData);
    static std::string ToText(const std::vector<TrailerLayout>& trailers);
};
