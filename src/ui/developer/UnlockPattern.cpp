#include "ui/developer/UnlockPattern.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace {

constexpr int kCellsPerSide = 3;

// Only the middle of a cell counts, so that a diagonal stroke does not pick up the cells it grazes.
bool IsInnerPart(Vec2 withinCell) {
    return withinCell.x > 0.2f && withinCell.x < 0.8f && withinCell.y > 0.3f && withinCell.y < 0.7f;
}

}  // namespace

bool UnlockPattern::TouchMove(Vec2 touchPos, const std::array<int, 9>& secret) {
    if (pattern.size() == secret.size() || !Screen::Canvas().Contains(touchPos)) return false;
    const Vec2 inGrid = (touchPos - Screen::Canvas().min) / Screen::kCanvasSize * float{kCellsPerSide};
    const int cell = FloorToInt(inGrid.x) + kCellsPerSide * FloorToInt(inGrid.y);
    if (IsInnerPart(glm::fract(inGrid)) && (pattern.empty() || pattern.back() != cell)) pattern.push_back(cell);
    return std::ranges::equal(pattern, secret);
}
