/*
 * Lays a row of nodes out around a central slot and keeps it endless by rotating the list of
 * items. Drags, steps and coasting all go through MoveItems, which adds to standPos, the shared
 * offset of the row, and turns the list by a slot when a whole interval is passed. After a
 * release, Step settles a one-step row and Coast lets a free one run down; a new drag stops
 * either.
 */
#include "ui/scroll/RotationScroll.h"

#include <algorithm>

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(RotationScroll);

namespace {
constexpr float kFlickSeconds = 0.5f;
constexpr float kFlickShare = 1.f / 10;  // of the interval, that a quick drag must cover
constexpr float kDragShare = 1.f / 3;
constexpr int kFramesPerItem = 20;
constexpr float kCoastSeconds = 0.8f;
constexpr float kCoastDivisor = 10;
constexpr float kCoastDamping = 2;
constexpr float kSlowestCoast = 5;
}  // namespace

void RotationScroll::Configure(Attributes& attributes) {
    attributes.Read("center", center);
    attributes.Read("intervalWidth", intervalWidth);
    attributes.Read("scaleChange", scaleChange);
    attributes.Read("scaleValue", scaleValue);
    attributes.Read("oneStep", oneStep);
}

void RotationScroll::OnLoad() {
    for (int i = 0; i < itemNodes.size(); ++i) items.push_back({i, itemNodes[i]});
    // Without scaling, the nodes stay as they were placed until the first move.
    if (scaleChange) MoveItems(0);
}

// Shifting the offset back by an interval while rotating the list keeps the other items where they
// are. With an interval of 100, an offset of -110 becomes -10 and the item of slot 2 moves to slot
// 1: its x is 90 either way. A call turns the list by one slot at most.
void RotationScroll::MoveItems(float gap) {
    standPos += gap;
    if (standPos <= -intervalWidth) {
        standPos += intervalWidth;
        RotationRight();
    } else if (standPos >= intervalWidth) {
        standPos -= intervalWidth;
        RotationLeft();
    }

    const int count = static_cast<int>(items.size());
    // The distance at which the whole scaleValue is taken off. With 5 items 100 apart it is 200,
    // so at 0.2 an item at x = 100 has scale 0.9. The lower bound of 1 avoids a division by zero
    // with a single item.
    const float reach = intervalWidth * std::max(1, count / 2);
    for (int i = 0; i < count; ++i) {
        const float x = standPos + intervalWidth * (i - center);
        items[i].item->SetPosition({x, 0});
        if (scaleChange) items[i].item->SetScale(1 - std::abs(x * scaleValue) / reach);
    }
    if (scaleChange) SiblingSort();
}

void RotationScroll::SetItemCenter(int index) {
    standPos = 0;
    // Earlier drags may have left any rotation, so the turns are counted from the original order.
    // For index 3 and center 1, two right turns make 0 1 2 3 4 into 2 3 4 0 1.
    std::ranges::sort(items, {}, &RotationItem::value);
    for (int slot = index; slot < center; ++slot) RotationLeft();
    for (int slot = index; slot > center; --slot) RotationRight();
    MoveItems(0);
}

void RotationScroll::RotationLeft() {
    if (!items.empty()) std::ranges::rotate(items, items.end() - 1);
}

void RotationScroll::RotationRight() {
    if (!items.empty()) std::ranges::rotate(items, items.begin() + 1);
}

// Goes from the nearest item to the farthest, putting each first, so the nearest ends up last
// among them. It sorts a copy because the order of items is the slot order.
void RotationScroll::SiblingSort() {
    auto sorts = items;
    std::ranges::stable_sort(sorts, {}, [](const RotationItem& entry) { return std::abs(entry.item->Position().x); });
    for (const RotationItem& entry : sorts) entry.item->SetAsFirstSibling();
}

void RotationScroll::OnBeginDrag(const PointerEvent& event) {
    beginPos = event.position.x;
    gapTime = Time::Now();
    // This also ends a Step before its closing call, so StepEndCall can get false twice in a row.
    StopAllRoutines();
    if (oneStep) Call(StepEndCall, false);
}

void RotationScroll::OnEndDrag(const PointerEvent& event) {
    const float seconds = static_cast<float>(Time::Now() - gapTime);
    const float distance = event.position.x - beginPos;
    if (oneStep) {
        // With an interval of 100, a drag shorter than half a second must cover more than 10
        // units, a slower one more than 33. Anything less eases back.
        const float threshold = intervalWidth * (seconds < kFlickSeconds ? kFlickShare : kDragShare);
        Start(Step(std::abs(distance) <= threshold ? 0 : distance < 0 ? -1 : 1));
    } else if (seconds < kCoastSeconds) {
        // The quicker the drag, the faster the start: 200 units in 0.3 seconds give 200 * 0.7 / 10
        // = 14 units a frame.
        Start(Coast(distance * (1 - seconds) / kCoastDivisor));
    }
}

Routine RotationScroll::Step(int nDir) {
    const float target = intervalWidth * nDir;
    const float distance = target - standPos;
    // The time follows the distance left: from -40 to -100 is 60 of 100 units, hence 12 frames of
    // -5. At least one frame runs, even with nothing left to cover.
    const int frames = std::max(1, static_cast<int>(std::abs(distance / intervalWidth * kFramesPerItem)));
    for (int frame = 1; frame <= frames; ++frame) {
        co_await EndOfFrame();
        // The last frame lands exactly, or rounding could leave the row just short of turning.
        if (frame == frames) standPos = target;
        MoveItems(frame == frames ? 0 : distance / frames);
    }
    Call(StepEndCall, true);
}

Routine RotationScroll::Coast(float speed) {
    while (std::abs(speed) > kSlowestCoast) {
        co_await EndOfFrame();
        // The cap lets a very long frame bring the speed to 0 but not reverse it.
        speed *= 1 - std::min(kCoastDamping * Time::Delta(), 1.f);
        MoveItems(speed);
    }
}
