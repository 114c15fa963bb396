#include "engine/WindowPlace.h"

#include <charconv>
#include <optional>

#include "engine/input/Screen.h"

namespace WindowPlace {

namespace {

constexpr float kUsualDotsPerInch = 96;
constexpr float kLargestScale = 8;

// A positive number that is the whole text, or nothing.
std::optional<float> Positive(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

}  // namespace

Vec2i FirstSize(Vec2 workArea, Vec2 shape, float scale) {
    const Vec2 room = workArea * kShareOfWorkArea / shape;
    return Vec2i(glm::floor(shape * std::min({room.x, room.y, scale})));
}

float DesktopScale(std::string_view gdkScale, std::string_view xftDpi) {
    if (const std::optional<float> factor = Positive(gdkScale); factor && *factor >= 1) {
        return std::min(std::floor(*factor), kLargestScale);
    }
    if (const std::optional<float> dpi = Positive(xftDpi))
        return std::clamp(*dpi / kUsualDotsPerInch, 1.f, kLargestScale);
    return 1;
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

Vec2 ToCanvas(Vec2 windowPoint, Vec2 points) {
    const Vec2 fit = points / Screen::kCanvasSize;
    return (windowPoint - points * 0.5f) * Vec2(1, -1) / std::min(fit.x, fit.y);
}

Vec2 ToWindow(Vec2 canvasPoint, Vec2 points) {
    const Vec2 fit = points / Screen::kCanvasSize;
    return canvasPoint * std::min(fit.x, fit.y) * Vec2(1, -1) + points * 0.5f;
}

Vec2 PointerToCanvas(Vec2i pointer, Vec2 points) {
    return ToCanvas(Vec2(pointer) + 0.5f, points);
}

Vec2i PointerOver(Vec2 canvasPoint, Vec2 points) {
    return Vec2i(glm::floor(ToWindow(canvasPoint, points)));
}

}  // namespace WindowPlace
