/*
 * Lays out a virtual list as rectangles and gives cells only to the run of items in view. An
 * update request ends in InternalUpdateData, which counts the items, measures them from the first
 * unknown one and rebuilds the shown run. Small scrolls go through SetContentAnchoredPosition and
 * adjust only the ends of that run, while jumps through SetNormalizedPosition rebuild it.
 * Rectangles are in the content's local space, with the origin at its top left and y negative
 * downwards. OnLoad has to run before the first update, since it creates the pool.
 */
#include "ui/lists/DynamicScrollView.h"

#include "engine/scene/Attributes.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(DynamicScrollView);

void DynamicScrollView::Configure(Attributes& attributes) {
    ScrollView::Configure(attributes);
    attributes.Read("layoutType", layout,
                    {{"vertical", ItemLayoutType::Vertical},
                     {"horizontal", ItemLayoutType::Horizontal},
                     {"vertical-then-horizontal", ItemLayoutType::VerticalThenHorizontal},
                     {"horizontal-then-vertical", ItemLayoutType::HorizontalThenVertical}});
    attributes.Read("defaultItemSize", defaultItemSize);
    attributes.Read("poolSize", poolSize);
    // The lowest bit of the enum value tells the scroll axis: Vertical (1) and
    // HorizontalThenVertical (5) have it and scroll vertically, Horizontal (2) and
    // VerticalThenHorizontal (4) do not.
    const bool vertical = static_cast<int>(layout) & flagScrollDirection;
    scrolls = {!vertical, vertical};
}

void DynamicScrollView::OnLoad() {
    ScrollView::OnLoad();
    if (defaultItemSize == Vec2(0)) defaultItemSize = itemTemplate->Size();
    itemTemplate->SetActive(false);
    Content()->SetPivot({0, 1});
    pool = node->AddChild("POOL");
    pool->SetActive(false);
    itemPool.emplace(poolSize, nullptr, [this] {
        Node* cell = itemTemplate->Clone(pool);
        cell->SetActive(true);
        Call(initFunc, cell);
        return Ref(cell);
    });
}

void DynamicScrollView::SetItemGetAndRecycleFunc(std::function<Node*(int)> get, std::function<void(Node*)> recycle) {
    if (!get || !recycle) return;
    itemGetFunc = std::move(get);
    itemRecycleFunc = std::move(recycle);
}

void DynamicScrollView::ScrollTo(int index) {
    if (Count() == 0) return;
    const Rect rect = GetItemLocalRect(std::clamp(index, 0, Count() - 1));
    const int axis = MainAxis();
    const float range = Limits().Size()[axis];
    // Vertical positions run from 1 at the top to 0 at the bottom: with a range of 400, an item
    // whose top is at -100 gives -100 / 400 + 1 = 0.75. Clamping stops items near the end at the
    // last position.
    if (range > 0) SetNormalizedPosition(Clamp01(axis == 1 ? rect.max.y / range + 1 : rect.min.x / range), axis);
}

Rect DynamicScrollView::GetItemLocalRect(int index) const {
    return index >= 0 && index < Count() ? managedItems[index].rect : Rect();
}

bool DynamicScrollView::ShouldItemSeenAtIndex(int index) const {
    return ViewRect().Overlaps(GetItemLocalRect(index));
}

bool DynamicScrollView::ShouldItemFullySeenAtIndex(int index) const {
    return index >= 0 && index < Count() && IsRectContains(ViewRect(), GetItemLocalRect(index), false);
}

bool DynamicScrollView::IsRectContains(const Rect& outer, const Rect& inner, bool bothAxes) const {
    const auto holds = [&](int axis) {
        return outer.min[axis] <= inner.min[axis] && inner.max[axis] <= outer.max[axis];
    };
    return holds(MainAxis()) && (!bothAxes || holds(1 - MainAxis()));
}

void DynamicScrollView::SetContentAnchoredPosition(Vec2 position) {
    ScrollView::SetContentAnchoredPosition(position);
    UpdateCriticalItems();
}

void DynamicScrollView::SetNormalizedPosition(float value, int axis) {
    ScrollView::SetNormalizedPosition(value, axis);
    ResetCriticalItems();
}

Rect DynamicScrollView::ViewRect() const {
    return Content()->ToParent().Inverse().Bounds(Viewport()->LocalRect());
}

void DynamicScrollView::RequestUpdate(bool measureAll, bool immediately) {
    // The flag stays set until the update runs, so a later incremental request cannot weaken a
    // full one.
    willMeasureAll |= measureAll;
    if (immediately) {
        InternalUpdateData();
    } else if (!pendingUpdate.Active()) {
        pendingUpdate = Timers::NextFrame(this, [this] { InternalUpdateData(); });
    }
}

void DynamicScrollView::InternalUpdateData() {
    pendingUpdate.Cancel();
    const int count = itemCountFunc ? std::max(0, itemCountFunc()) : 0;
    const int known = std::exchange(willMeasureAll, false) ? 0 : std::min(count, Count());
    // Items past the new count must give up their cells before resize drops their entries.
    for (int index = count; index < Count(); ++index) HideItem(index);
    managedItems.resize(count);
    Measure(known);
    ResetCriticalItems();
}

void DynamicScrollView::Measure(int from) {
    for (int index = from; index < Count(); ++index) {
        const Vec2 pen = index == 0 ? Vec2(0) : PenAfter(managedItems[index - 1].rect);
        const Vec2 size = itemSizeFunc ? itemSizeFunc(index) : defaultItemSize;
        managedItems[index].rect = {{pen.x, pen.y - size.y}, {pen.x + size.x, pen.y}};
    }
    const Rect last = GetItemLocalRect(Count() - 1);
    if (scrolls.y) {
        Content()->SetHeight(-last.min.y);
    } else {
        Content()->SetWidth(last.max.x);
    }
}

// Gives the top left corner of the next item. In the two-way layouts a line wraps once an item
// reaches the view's edge: with a view 300 high and items 100 high, the third ends at -300, so the
// fourth starts a new column at y 0, right of the third.
Vec2 DynamicScrollView::PenAfter(const Rect& rect) const {
    const Vec2 view = Viewport()->Size();
    const Vec2 below = rect.min;
    const Vec2 beside = rect.max;
    switch (layout) {
        case ItemLayoutType::Horizontal: return beside;
        case ItemLayoutType::VerticalThenHorizontal: return below.y <= -view.y ? Vec2(beside.x, 0) : below;
        case ItemLayoutType::HorizontalThenVertical: return beside.x >= view.x ? Vec2(0, below.y) : beside;
        case ItemLayoutType::Vertical: break;
    }
    return below;
}

// Hiding comes first, so that the second loop can reuse the cells it frees. That loop covers the
// whole run, including unseen items between seen ones, because UpdateCriticalItems expects a run
// without gaps.
void DynamicScrollView::ResetCriticalItems() {
    firstShown = endShown = 0;
    for (int index = 0; index < Count(); ++index) {
        if (!ShouldItemSeenAtIndex(index)) {
            HideItem(index);
            continue;
        }
        if (endShown == 0) firstShown = index;
        endShown = index + 1;
    }
    for (int index = firstShown; index < endShown; ++index) ShowItem(index);
}

// Only the items at the two ends of the shown run, and their neighbours, can have changed.
void DynamicScrollView::UpdateCriticalItems() {
    while (firstShown < endShown && !ShouldItemSeenAtIndex(firstShown)) HideItem(firstShown++);
    while (firstShown < endShown && !ShouldItemSeenAtIndex(endShown - 1)) HideItem(--endShown);
    // A jump past the whole run leaves no end to grow from, so the visible items are searched for
    // from the start.
    if (firstShown == endShown) return ResetCriticalItems();
    while (ShouldItemSeenAtIndex(firstShown - 1)) ShowItem(--firstShown);
    while (ShouldItemSeenAtIndex(endShown)) ShowItem(endShown++);
}

void DynamicScrollView::ShowItem(int index) {
    if (!managedItems[index].item) managedItems[index].item = TakeCell(index);
    Node* cell = managedItems[index].item;
    const Rect rect = managedItems[index].rect;
    if (cell->Parent() != Content()) cell->SetParent(Content());
    cell->SetAnchors({0, 1}, {0, 1});
    cell->SetSize(rect.Size());
    // The rectangle is turned into the position of the cell's pivot, so templates may have any
    // pivot.
    cell->SetLocalPosition(rect.At(cell->Pivot()));
    Call(updateFunc, index, cell);
}

void DynamicScrollView::HideItem(int index) {
    Node* cell = std::exchange(managedItems[index].item, nullptr);
    if (!cell) return;
    if (itemRecycleFunc) {
        itemRecycleFunc(cell);
    } else {
        cell->SetParent(pool);
        itemPool->Recycle(cell);
    }
}

Node* DynamicScrollView::TakeCell(int index) {
    if (itemGetFunc) return itemGetFunc(index);
    return itemPool->Get();
}
