/*
 * Shows a list of any length through a small pool of row clones. Setup sizes the content for the
 * whole count, and each late update, after the base class has moved the content, works out from
 * its offset which indices are in view and binds pool rows to them. The arithmetic runs along one
 * axis in steps of itemSize, with Forward() giving the sign, so one code path serves vertical,
 * horizontal and reversed lists. OnLoad must come first, as it sets axis and itemSize.
 */
#include "engine/widgets/ListView.h"

#include "engine/scene/Attributes.h"
#include "engine/widgets/layout/Layout.h"

REGISTER_COMPONENT(ListItem);
REGISTER_COMPONENT(ListView);

namespace {
// Covers rows cut off at both ends: a view of 250 with itemSize 100 makes ceil(2.5) + 2 = 5
// objects, and up to 4 rows can be in view.
constexpr int kSpareItems = 2;
}

ListView* ListItem::View() const {
    return view;
}

void ListItem::Reload(ListView* list, int itemIndex) {
    view = list;
    index = itemIndex;
}

void ListItem::SelfReload() {
    // Goes through Bind, so the row is also placed again and onReload raised. A row not in use
    // stays as it is.
    if (view && index >= 0) view->Bind(*this, index);
}

void ListView::Configure(Attributes& attributes) {
    ScrollView::Configure(attributes);
    attributes.Read("spacing", spacing);
    attributes.Read("padding", padding);
    attributes.Read("reverse", reverse);
}

void ListView::OnLoad() {
    ScrollView::OnLoad();
    axis = MainAxis();
    prototype = node->GetInChildren<ListItem>();
    if (!prototype) throw TemplateError("a ListView needs a ListItem below it");
    if (Content()->IsWithin(prototype->node)) throw TemplateError("the row of a ListView must not hold its content");
    prototype->SetActive(false);
    itemSize = prototype->node->Size()[axis] + spacing;
    if (itemSize <= 0) throw TemplateError("the ListItem of a ListView needs a size");

    Vec2 pivot = Content()->Pivot();
    // With pivot and anchors at the edge where the list begins, position 0 means unscrolled, which
    // Offset() relies on.
    pivot[axis] = Forward() > 0 ? 0 : 1;
    Content()->SetPivot(pivot);
    AnchorAtStart(*Content());
}

void ListView::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (Alive()) ShowItems(false);
}

void ListView::Setup(int itemCount) {
    count = std::max(0, itemCount);
    // The last row has no spacing after it: 10 rows of itemSize 50, spacing 10 and padding 20 give
    // 500 - 10 + 40 = 530.
    Layout::SetSize(*Content(), axis, count > 0 ? count * itemSize - spacing + 2 * padding : 0);
    if (!Dragging()) ScrollToOffset(Offset());
    Reload();
}

void ListView::Reload() {
    ShowItems(true);
}

void ListView::ScrollTo(int index, float alignment) {
    StopMovement();
    // With a view of 300, itemSize 50, spacing 10 and padding 5, row 20 at alignment 1 gives 1000
    // - 250 = 750. The row then ends at 295, the padding away from the edge.
    ScrollToOffset(index * itemSize - (Viewport()->Size()[axis] - itemSize + spacing - 2 * padding) * alignment);
    ShowItems(false);
}

void ListView::AnchorAtStart(Node& child) const {
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    min[axis] = max[axis] = Forward() > 0 ? 0 : 1;
    child.SetAnchors(min, max);
}

void ListView::ScrollToOffset(float offset) {
    const float furthest = std::max(0.f, Content()->Size()[axis] - Viewport()->Size()[axis]);
    Vec2 position = Content()->Position();
    position[axis] = -Forward() * std::clamp(offset, 0.f, furthest);
    Content()->SetPosition(position);
}

void ListView::CreateItems() {
    const int needed = CeilToInt(Viewport()->Size()[axis] / itemSize) + kSpareItems;
    while (std::ssize(items) < needed) {
        ListItem* item = Clone(prototype.Get(), Content());
        AnchorAtStart(*item->node);
        items.emplace_back(item);
        onItemCreated.Raise(*item);
    }
}

void ListView::ShowItems(bool redraw) {
    if (count > 0) CreateItems();
    const float start = Offset() - padding;
    const int first = std::max(0, FloorToInt(start / itemSize));
    const int end = std::min(count, CeilToInt((start + Viewport()->Size()[axis]) / itemSize));

    // A row object always serves the indices that leave its remainder, so rows that stay in view are left alone.
    const int slots = static_cast<int>(items.size());
    bool reorder = false;
    // With 5 slots and first = 7, indices 7 to 11 use rows 2, 3, 4, 0, 1; moving on to 8 touches
    // row 2 alone. Bind runs listeners that may destroy the list, hence Alive() on each turn.
    for (int index = first; index < first + slots && Alive(); ++index) {
        ListItem& item = *items[index % slots];
        if (index >= end) {
            if (std::exchange(item.index, -1) >= 0) item.SetActive(false);
        } else if (redraw || item.index != index) {
            reorder |= item.index != index;
            Bind(item, index);
        }
    }
    for (int index = first; reorder && index < end && Alive(); ++index) items[index % slots]->node->SetAsLastSibling();
}

void ListView::Bind(ListItem& item, int index) {
    Node& row = *item.node;
    const float toPivot = row.Size()[axis] * (Forward() > 0 ? row.Pivot()[axis] : 1 - row.Pivot()[axis]);
    Vec2 position = row.Position();
    position[axis] = Forward() * (padding + index * itemSize + toPivot);
    row.SetPosition(position);
    // Set before the row's Reload, so that an override which skips the base version still has the
    // right Index().
    item.view = this;
    item.index = index;
    row.SetActive(true);
    Guarded([&] { item.Reload(this, index); });
    onReload.Raise(item);
}
