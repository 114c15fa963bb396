/*
 * Turns pointer positions into cells for both ways of drawing. A press picks its cell with the
 * first NearbyCoordinate and must then pass Press before a drawing starts. A drag picks its target
 * with the second, which may also move the position, and then walks there through StepToward.
 */
#include "board/rules/Drawing.h"

#include <limits>

#include "board/rules/BoardRules.h"

namespace {

// Taken off a squared distance: an end 0.5 away counts as 0.25 - 0.08 = 0.17 and beats a plain
// cell at 0.2.
constexpr float kCompletionBonus = 0.08f;
// A little over half a cell, so that a walk toward a point on the edge between two cells can't swing between them.
constexpr float kWithinCell = BoardModel::pixelSizeWorld / 2 + 1e-4f;

std::vector<const PixelNode*> UnsolvedAround(const BoardModel& model, Coordinate middle) {
    std::vector<const PixelNode*> pixels;
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1}) {
            const PixelNode* pixel = model.Pixel(middle + Coordinate(dx, dy));
            if (pixel && !pixel->IsSuccess()) pixels.push_back(pixel);
        }
    }
    return pixels;
}

// True for the end opposite the start when one cell is left, as with 3 cells drawn of a line of 4.
bool Completes(const LineNode* line, Coordinate cell) {
    return line && !line->draws.empty() && std::ssize(line->draws) == line->Length() - 1 && line->IsEnd(cell) &&
           cell != line->draws.front();
}

}  // namespace

Coordinate Drawing::NearbyCoordinate(Vec2 worldPos, float minDistance) const {
    // The cell under the pointer is the answer unless a line's cell lies within reach, so the
    // result may have no line or be off the board.
    Coordinate best = model.CellAt(worldPos);
    for (const PixelNode* pixel : UnsolvedAround(model, best)) {
        const float distance = glm::distance(worldPos, model.CoordinateToPosition(pixel->coor));
        if (!pixel->lineNode || distance >= minDistance) continue;
        minDistance = distance;
        best = pixel->coor;
    }
    return best;
}

Coordinate Drawing::NearbyCoordinate(Vec2& worldPos) const {
    Coordinate best = model.CellAt(worldPos);
    float bestValue = std::numeric_limits<float>::max();
    bool snaps = false;
    for (const PixelNode* pixel : UnsolvedAround(model, best)) {
        const Vec2 gap = model.CoordinateToPosition(pixel->coor) - worldPos;
        const bool completes = Completes(dragInfo.nowNode, pixel->coor);
        const float value = glm::dot(gap, gap) - (completes ? kCompletionBonus : 0);
        if (value >= bestValue) continue;
        bestValue = value;
        best = pixel->coor;
        snaps = completes;
    }

    const Vec2 center = model.CoordinateToPosition(best);
    // An end 0.4 away has a value of 0.08, which moves the position 1 - 0.08 / 0.4 = 0.8 of the
    // way. The caller's position changes because StepToward uses it next. The test for equality
    // avoids dividing by zero.
    if (snaps && center != worldPos) worldPos = Lerp(worldPos, center, 1 - bestValue / glm::distance(center, worldPos));
    return best;
}

bool Drawing::Press(Coordinate cell) {
    dragInfo.prevPixel = std::exchange(dragInfo.nowPixel, model.Pixel(cell));
    if (!model.Contains(cell)) return false;

    // The hook is copied, so it may replace itself in the tutorial while it runs.
    const auto onTouchDown = board.tutorial.OnTouchDown;
    if (onTouchDown && !onTouchDown(dragInfo.nowPixel ? dragInfo.nowPixel->lineNode : nullptr, cell)) {
        board.EndDrawWork();
        return false;
    }
    if (!dragInfo.isOnAutoDraw) return true;
    board.items.RequestAutoDraw(dragInfo.nowPixel);
    return false;
}

void Drawing::MarkPress() {
    board.markers.SetCursor(true);
    if (dragInfo.nowPixel->IsPoint() && dragInfo.nowPixel != dragInfo.prevPixel) board.markers.ChangeSelectPoint();
}

// Equal gaps step vertically. The neighbour may be off the board, which the caller has to check.
std::optional<Coordinate> Drawing::StepToward(Coordinate cell, Vec2 worldPos) const {
    const Vec2 gap = worldPos - model.CoordinateToPosition(cell);
    if (std::max(std::abs(gap.x), std::abs(gap.y)) <= kWithinCell) return std::nullopt;
    if (std::abs(gap.x) > std::abs(gap.y)) return cell + Coordinate(gap.x > 0 ? 1 : -1, 0);
    return cell + Coordinate(0, gap.y > 0 ? 1 : -1);
}

bool Drawing::StraysFromLesson(Coordinate target) {
    const Cells& allowed = board.tutorial.TutorialCoordinate;
    // An empty list allows every target.
    if (allowed.empty() || Holds(allowed, target)) return false;
    board.EndDrawWork();
    if (const Action onStray = board.tutorial.OnStray) onStray();
    return true;
}
