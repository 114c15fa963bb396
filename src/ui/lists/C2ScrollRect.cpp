/*
 * Keeps two values in step: standIndex, the first line in view, and the offset of the content.
 * Drags, the wheel, snapping and coasting all go through MoveContent, where CalculateContentPos
 * trades whole lines of offset for steps of standIndex; Draw then hands the items to drawCall.
 * ReSize must have measured the slots before the list is placed or moved.
 */
#include "ui/lists/C2ScrollRect.h"

#include <algorithm>

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"
#include "ui/widgets/MultiButton.h"

REGISTER_COMPONENT(C2ScrollRect);

namespace {

constexpr float kFlickSeconds = 0.8f;
constexpr float kCoastSeconds = 1;
constexpr float kSpeedDivisor = 100;
constexpr float kSmallestSnapStep = 0.05f;

// A C++ remainder keeps the sign of the dividend, hence the added count: -1 of 10 becomes 9. The
// count must not be 0.
int Wrap(int index, int count) {
    return (index % count + count) % count;
}

}  // namespace

void C2ScrollRect::Configure(Attributes& attributes) {
    attributes.Read("scrollDir", scrollDir, {{"horizontal", ScrollDir::Horizontal}, {"vertical", ScrollDir::Vertical}});
    attributes.Read("carousel", rotation);
    attributes.Read("elasticity", elasticity);
    attributes.Read("padding", padding);
    attributes.Read("invert", invertDir, {{"true", -1}, {"false", 1}});
    attributes.Read("snap", snap);
    attributes.Read("snapSpeed", snapSpeed);
    attributes.Read("rowCount", rowCount);
    attributes.Read("useButtonEvent", useButtonEvent);
    if (rowCount < 1) attributes.Fail("rowCount", "must be at least 1");
}

void C2ScrollRect::OnLoad() {
    ReSize();
    if (!useButtonEvent) return;
    // Active buttons are numbered in the order they are found, which must be the order of the
    // slots; inactive ones take no number. clickCall is read at the click, so it may be set after
    // loading.
    for (int slot = 0; Button * button : node->GetAllInChildren<Button>()) {
        if (button->ActiveSelf()) button->onClick.Add(this, [this, at = slot++] { Report(at, clickCall); });
    }
}

void C2ScrollRect::ReSize() {
    const float rectWidth = node->Size()[Axis()];
    itemWidth = content->ChildAt(0)->Size()[Axis()] + padding;
    // The width is a divisor here, and CalculateContentPos needs it above zero to make progress in
    // its loop.
    if (itemWidth <= 0) throw TemplateError("the slots of a C2ScrollRect need a size");
    cutWidth = std::fmod(rectWidth, itemWidth);
    // A cut line counts as in view if more than twice the padding of it shows. With lines of 100
    // and a padding of 10, a view of 350 holds 4 lines, and one of 310 holds 3.
    viewLineCnt = cutWidth > 2 * padding ? CeilToInt(rectWidth / itemWidth) : RoundToInt(rectWidth / itemWidth);
}

void C2ScrollRect::SetResolutionRatio(const CanvasScaler& scaler) {
    const Vec2 scale = Vec2(Screen::resolution) / scaler.referenceResolution;
    // Blends the two ratios: 2 across and 1 down with a match of 0.25 give 1.75.
    SetResolutionRatio(Lerp(scale.x, scale.y, std::clamp(scaler.matchWidthOrHeight, 0.f, 1.f)));
}

// A button's position in the vector is its slot number. holdCall is copied into the handlers,
// while clickCall is looked up at each click.
void C2ScrollRect::SetMultiButton(const std::vector<MultiButton*>& multiButtons,
                                  const std::function<void(int)>& holdCall) {
    for (int slot = 0; slot < std::ssize(multiButtons); ++slot) {
        multiButtons[slot]->ButtonClick.Add(this, [this, slot] { Report(slot, clickCall); });
        multiButtons[slot]->ButtonHold.Add(this, [this, slot, holdCall] { Report(slot, holdCall); });
    }
}

// Without replace, the index is neither limited nor drawn yet.
void C2ScrollRect::SetStandIndex(int index, bool replace) {
    standIndex = index;
    if (replace) Replace();
}

void C2ScrollRect::Replace() {
    // The outer max serves lists shorter than the view: 3 lines in a view of 5 would give -2, and
    // stand at 0.
    standIndex = std::max(0, std::min(standIndex, AllLineCount() - viewLineCnt));
    Draw();
}

void C2ScrollRect::Move(int itemIndex) {
    content->SetPosition(Vec2(0));
    // With one item per line and 5 lines in view, item 19 gives 17, so two lines stand before it.
    // Replace then limits the result at the end of the list.
    SetStandIndex(std::max(0, itemIndex / rowCount - viewLineCnt / 2), true);
}

void C2ScrollRect::Draw() {
    viewItems.resize(rowCount * (viewLineCnt + 2));
    for (int slot = 0; slot < std::ssize(viewItems); ++slot) viewItems[slot] = ItemInSlot(slot);
    Call(drawCall, viewItems);
}

int C2ScrollRect::ItemInSlot(int slot) const {
    int index = GetGlobalIndex(slot);
    // Wraps over whole lines: 10 items in rows of 3 take 12 places, and the last two stay empty. A
    // list with fewer lines than the view is not repeated.
    if (rotation && AllLineCount() >= std::max(1, viewLineCnt)) index = Wrap(index, AllLineCount() * rowCount);
    return index >= 0 && index < Count() ? index : kNoItem;
}

void C2ScrollRect::Report(int slot, const std::function<void(int)>& call) const {
    if (const int index = ItemInSlot(slot); index != kNoItem) Call(call, index);
}

void C2ScrollRect::OnBeginDrag(const PointerEvent& event) {
    startTime = Time::Now();
    startPos = event.position;
    // Otherwise a running snap or coast would go on moving the content under the finger.
    StopAllRoutines();
}

void C2ScrollRect::OnDrag(const PointerEvent& event) {
    MoveContent(event.delta[Axis()] / resolutionRatio);
}

void C2ScrollRect::OnEndDrag(const PointerEvent& event) {
    // A release in the frame of its press counts as one frame long, which keeps the divisor below
    // from being zero.
    const float seconds = std::max(static_cast<float>(Time::Now() - startTime), Time::Delta());
    const float distance = (event.position - startPos)[Axis()] / resolutionRatio;
    if (!snap) {
        // A drag of 300 in half a second starts at 300 / (0.5 * 100) = 6 units a frame.
        if (seconds < kCoastSeconds) Start(CalculateVelocity(distance / (seconds * kSpeedDivisor)));
    } else if (seconds < kFlickSeconds) {
        Slide(distance < 0 ? -1 : 1);
    } else {
        // After a slow drag, an offset of up to a third of a line slides back; a larger one goes
        // on to the next line.
        Slide(std::abs(Offset()) <= itemWidth / 3 ? 0 : Offset() < 0 ? -1 : 1);
    }
}

bool C2ScrollRect::OnWheel(const PointerEvent& event) {
    StopAllRoutines();
    // invertDir is applied again in CalculateContentPos and cancels out: a positive wheel leads to
    // earlier items either way, one line per unit.
    MoveContent(event.wheel * invertDir * itemWidth);
    return true;
}

void C2ScrollRect::MoveContent(float delta) {
    Vec2 position = content->Position();
    position[Axis()] = CalculateContentPos(delta, Offset());
    content->SetPosition(position);
    Draw();
}

float C2ScrollRect::CalculateContentPos(float delta, float pos) {
    const int lines = AllLineCount();
    // A list that fits in the view does not move; a carousel needs just enough lines to fill it.
    if (lines == 0 || (rotation ? lines < viewLineCnt : lines <= viewLineCnt)) return 0;

    // With lines of 100, an offset of -30 moved by -90 gives -120: standIndex goes up by one and
    // -20 remains. The ends are tested again after each line, so a long jump cannot run past them.
    for (pos += delta;;) {
        const float forward = -pos * invertDir;
        const float lastOffset = cutWidth + padding;
        if (!rotation && standIndex == 0 && forward < 0) return 0;
        if (!rotation && AtLastLine() && forward >= lastOffset) return -lastOffset * invertDir;
        if (std::abs(pos) < itemWidth) return pos;

        standIndex += forward > 0 ? 1 : -1;
        if (rotation) standIndex = Wrap(standIndex, lines);
        pos -= std::copysign(itemWidth, pos);
    }
}

void C2ScrollRect::Slide(int nDir) {
    // Positive when the slide leads to earlier lines, which a plain list refuses at its start, as
    // it refuses later ones at its end.
    const int back = nDir * invertDir;
    if (!rotation && ((back > 0 && standIndex <= 0) || (back < 0 && AtLastLine()))) return;
    Start(Snap(itemWidth * nDir));
}

Routine C2ScrollRect::Snap(float target) {
    do {
        co_await EndOfFrame();
        const float step = (target - Offset()) * Clamp01(Time::Delta() * snapSpeed);
        // Each step covers a share of what is left, and the last covers the rest. On reaching a
        // whole line, CalculateContentPos trades it for a step of standIndex and leaves 0, which
        // ends the loop.
        MoveContent(std::abs(step) < kSmallestSnapStep ? target - Offset() : step);
    } while (Offset() != 0);
}

Routine C2ScrollRect::CalculateVelocity(float speed) {
    do {
        co_await EndOfFrame();
        // The loss is per frame: with an elasticity of 0.1, a speed of 6 goes to 5.4, then 4.86,
        // and the coast ends after a step below 1.
        speed *= 1 - Clamp01(elasticity);
        MoveContent(speed);
    } while (std::abs(speed) >= 1);
}
