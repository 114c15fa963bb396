/*
 * Turns a recipe of one or two bombs into the cells that its blast covers, by looking up the
 * half-widths of its rows in a table and expanding them into offsets.
 */
#include "board/model/BombBlock.h"

namespace {

using enum BombType;

// Every area is symmetric about both axes, so the reach of its rows from the middle one outward describes it.
struct Area {
    BombRecipe recipe;
    std::vector<int> reach;
};

const std::vector<Area> bombAreas{
    {{Horizontal}, {2}},
    {{Vertical}, {0, 0, 0}},
    {{ThreeArea}, {1, 1}},
    {{FiveArea}, {2, 2, 2}},
    {{Horizontal, Horizontal}, {3, 3, 3}},
    {{Horizontal, Vertical}, {3, 3, 1, 1}},
    {{Horizontal, ThreeArea}, {3, 3, 2}},
    {{Horizontal, FiveArea}, {4, 4, 4, 3}},
    {{Vertical, Vertical}, {2, 2, 2, 2}},
    {{Vertical, ThreeArea}, {2, 2, 2, 1}},
    {{Vertical, FiveArea}, {3, 3, 3, 3, 2}},
    {{ThreeArea, ThreeArea}, {3, 3, 2, 1}},
    {{ThreeArea, FiveArea}, {4, 4, 3, 2, 1}},
    {{FiveArea, FiveArea}, {5, 5, 5, 4, 3, 2}},
};

}  // namespace

std::vector<Coordinate> GetBombArea(BombRecipe recipe) {
    // The comparison ignores order, so a Vertical bomb with a Horizontal one finds the
    // {Horizontal, Vertical} row.
    const auto area = std::ranges::find(bombAreas, recipe, &Area::recipe);
    if (area == bombAreas.end()) return {};

    std::vector<Coordinate> offsets;
    const int top = static_cast<int>(area->reach.size()) - 1;
    // Rows dy and -dy share a half-width: {1, 1} gives three rows of three cells, and {0, 0, 0} a
    // column of five.
    for (int dy = top; dy >= -top; --dy) {
        const int reach = area->reach[std::abs(dy)];
        for (int dx = -reach; dx <= reach; ++dx) offsets.emplace_back(dx, dy);
    }
    return offsets;
}
