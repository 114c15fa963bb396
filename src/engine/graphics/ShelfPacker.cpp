/*
 * Puts each rectangle on the first shelf that suits it, or opens one above all used rows.
 */
#include "engine/graphics/ShelfPacker.h"

#include <algorithm>

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A shelf 20 high takes heights 11 to 20, so less than half its height is wasted.
        const bool suits = size.y <= candidate.height && size.y * 2 > candidate.height;
        return suits && candidate.free.x + size.x <= pageSize.x;
    });
    if (shelf == shelves.end()) {
        if (size.x > pageSize.x || used.y + size.y > pageSize.y) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {{0, used.y}, size.y});
    }
    const Vec2i corner = shelf->free;
    shelf->free.x += size.x;
    used = glm::max(used, corner + size);
    return corner;
}
