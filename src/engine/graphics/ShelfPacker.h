// Finds room for rectangles on a page, in rows of similar height.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class ShelfPacker {
public:
    explicit ShelfPacker(Vec2i pageSize) : pageSize(pageSize) {}

    // The lower left corner of the rectangle's place; nothing when the page has none.
    std::optional<Vec2i> Place(Vec2i size);
    Vec2i UsedSize() const { return used; }

private:
    struct Shelf {
        Vec2i free;
        int height;
    };

    Vec2i pageSize;
    Vec2i used{0};
    std::vector<Shelf> shelves;
};
