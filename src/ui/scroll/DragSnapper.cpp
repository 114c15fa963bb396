/*
 * Turns each drag on a ScrollView into an eased move to a page. BeginDrag records where and when
 * the drag began, EndDrag compares that with the release to choose the page, and SnapTo does the
 * easing. Positions are normalized along one axis, so the distance between pages depends on
 * itemCount.
 */
#include "ui/scroll/DragSnapper.h"

#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"
#include "ui/scroll/PageSnap.h"

REGISTER_COMPONENT(DragSnapper);

namespace {
constexpr double kFlickSeconds = 0.5;
}

void DragSnapper::Configure(Attributes& attributes) {
    attributes.Read("direction", direction,
                    {{"horizontal", SnapDirection::Horizontal}, {"vertical", SnapDirection::Vertical}});
    attributes.Read("itemCount", itemCount);
    attributes.Read("dragNormal", dragNormal);
    attributes.Read("speed", speed);
    attributes.Read("index", index);
    curve.Read(attributes, "curve");
}

void DragSnapper::OnCreate() {
    scrollRect->inertia = false;
    scrollRect->wheelStep = 0;
    scrollRect->SetNormalizedPosition(0, Axis());
    scrollRect->onBeginDrag.Add(this, &DragSnapper::BeginDrag);
    scrollRect->onEndDrag.Add(this, &DragSnapper::EndDrag);
}

void DragSnapper::SetVeiwPos(float pos) {
    // Truncates to a whole page: 650 on a view 300 long gives page 2.
    Start(SetIndex(static_cast<int>(pos / node->Size()[Axis()])));
}

Routine DragSnapper::SetIndex(int page) {
    index = page;
    co_await EndOfFrame();
    scrollRect->SetNormalizedPosition(PagePosition(index, itemCount), Axis());
}

void DragSnapper::BeginDrag() {
    // An ease still running from the last drag would pull against the finger.
    StopAllRoutines();
    startNormal = scrollRect->NormalizedPosition()[Axis()];
    startTime = Time::Now();
}

void DragSnapper::EndDrag() {
    if (itemCount <= 0) return;
    const float moved = scrollRect->NormalizedPosition()[Axis()] - startNormal;
    const bool flicked = moved != 0 && Time::Now() - startTime < kFlickSeconds;
    // However far the drag went, the index changes by one. With 5 pages, 0.25 apart, a slow drag
    // of 0.12 passes the default 0.1 and turns the page; one of 0.08 turns it only within half a
    // second.
    if (flicked || std::abs(moved) > dragNormal) index += moved > 0 ? 1 : -1;
    index = std::clamp(index, 0, itemCount - 1);
    Start(SnapTo(scrollRect.Get(), Axis(), PagePosition(index, itemCount), speed, curve));
}
