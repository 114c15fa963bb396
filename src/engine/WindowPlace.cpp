#include "engine/WindowPlace.h"

namespace WindowPlace {

Vec2i FirstSize(Vec2 workArea, Vec2 shape) {
    const Vec2 room = workArea * kShareOfWorkArea / shape;
    return Vec2i(glm::floor(shape * std::min(room.x, room.y)));
}

Rect Fit(const Rect& outer, const Rect& workArea, Vec2 frame, Vec2 smallest) {
    const Vec2 inside = outer.Size() - frame;
    const Vec2 room = (workArea.Size() - frame) / inside;
    const Vec2 least = smallest / inside;
    const float scale = std::max(std::min({1.f, room.x, room.y}), std::min(1.f, std::max(least.x, least.y)));
    constexpr float kRoundingSlack = 1e-3f;  // the width that fills the work area is computed a hair short of it
    const Vec2 size = glm::floor(inside * scale + kRoundingSlack) + frame;
    // Where it is larger than the work area still, its top left corner stays inside, with the title bar.
    const Vec2 corner = glm::max(workArea.min, glm::min(outer.min, workArea.max - size));
    return {corner, corner + size};
}

}  // namespace WindowPlace
