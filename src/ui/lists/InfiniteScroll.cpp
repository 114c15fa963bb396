/*
 * Keeps a short deque of cells in list order and recycles them as the content moves. Setting
 * places and fills the first set through the owners on the node; from then on OnUpdate compares
 * the scroll position with diffPreFramePosition and moves cells between the ends, raising
 * onUpdateItem for each. currentItemNo, diffPreFramePosition and the order of itemList describe
 * one state and have to change together.
 */
#include "ui/lists/InfiniteScroll.h"

#include "engine/scene/Attributes.h"
#include "engine/widgets/ScrollView.h"

REGISTER_COMPONENT(InfiniteScroll);

void InfiniteScroll::Configure(Attributes& attributes) {
    attributes.Read("instantateItemCount", instantateItemCount);
    attributes.Read("spacing", space);
    attributes.Read("direction", direction, {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
    attributes.Read("itemOrder", order, {{"top-to-bottom", Order::TopToBottom}, {"bottom-to-top", Order::BottomToTop}});
}

void InfiniteScroll::OnLoad() {
    itemPrototype->SetActive(false);
}

float InfiniteScroll::itemScale() const {
    return itemPrototype->Size()[direction == Direction::Horizontal ? 0 : 1] + space;
}

float InfiniteScroll::anchoredPosition() const {
    return direction == Direction::Horizontal ? node->Position().x : -node->Position().y;
}

void InfiniteScroll::Setting(int cnt) {
    // With fewer items than cells, each item has its own cell and recycling stays off.
    isPooling = cnt >= instantateItemCount;
    ConfigureScrollView();

    std::vector<IInfiniteScrollSetup*> owners;
    for (const auto& component : node->Components()) {
        if (auto* owner = dynamic_cast<IInfiniteScrollSetup*>(component.get())) owners.push_back(owner);
    }

    for (Node* cell : cells) cell->SetActive(false);
    itemList.clear();
    // Without recycling nothing would ever bring the first items back.
    if (!isPooling) {
        currentItemNo = 0;
        diffPreFramePosition = 0;
    }
    for (int i = 0; i < std::min(instantateItemCount, cnt); ++i) {
        Node* cell = TakeCell(i);
        itemList.emplace_back(cell);
        // currentItemNo survives a new call while pooling, so the cells reappear where the list
        // was scrolled to.
        Place(*cell, itemScale() * (currentItemNo + i));
        cell->SetActive(true);
        // Owners come after activation, as they may hide the cell again.
        for (auto* owner : owners) owner->OnUpdateItem(currentItemNo + i, cell);
    }
    for (auto* owner : owners) owner->OnPostSetupItems();
}

void InfiniteScroll::ConfigureScrollView() {
    auto* view = node->GetInParents<ScrollView>();
    if (!view) return;
    view->scrolls = {direction == Direction::Horizontal, direction == Direction::Vertical};
    view->SetContent(node);
}

Node* InfiniteScroll::TakeCell(size_t index) {
    if (index < cells.size()) return cells[index];

    Node* cell = itemPrototype->Clone(node);
    cell->name = std::to_string(index);
    const int axis = direction == Direction::Horizontal ? 0 : 1;
    Vec2 min = cell->AnchorMin(), max = cell->AnchorMax(), pivot = cell->Pivot();
    // Along the scroll axis the cell hangs from the edge where the list starts, 1 being the top,
    // so Place can measure from there. The other axis keeps the prototype's setting.
    min[axis] = max[axis] = pivot[axis] = axis == 1 && order == Order::TopToBottom ? 1 : 0;
    cell->SetAnchors(min, max);
    cell->SetPivot(pivot);
    return cells.emplace_back(cell);
}

void InfiniteScroll::Place(Node& cell, float distance) const {
    distance += space;
    cell.SetPosition(direction == Direction::Horizontal ? Vec2(distance, 0) : Vec2(0, Forward() * distance));
}

void InfiniteScroll::OnUpdate() {
    // A pitch of zero would keep the loops below from ever ending.
    if (itemList.empty() || !isPooling || itemScale() <= 0) return;
    // The distance scrolled beyond what recycling has covered. With a pitch of 100, top to bottom,
    // and y at 250, ahead is 250, more than 200, so one cell moves and 150 is left; it comes back
    // only when ahead falls below 0.
    const auto ahead = [this] { return Forward() * (anchoredPosition() - diffPreFramePosition); };
    while (ahead() > 2 * itemScale()) MoveFirstToEnd();
    while (ahead() < 0 && currentItemNo > 0) MoveLastToFront();
}

void InfiniteScroll::MoveFirstToEnd() {
    diffPreFramePosition += Forward() * itemScale();
    const int number = currentItemNo + static_cast<int>(itemList.size());
    Node* cell = itemList.front();
    itemList.pop_front();
    itemList.emplace_back(cell);
    Place(*cell, itemScale() * number);
    onUpdateItem.Raise(number, cell);
    ++currentItemNo;
}

void InfiniteScroll::MoveLastToFront() {
    diffPreFramePosition -= Forward() * itemScale();
    Node* cell = itemList.back();
    itemList.pop_back();
    itemList.emplace_front(cell);
    --currentItemNo;
    Place(*cell, itemScale() * currentItemNo);
    onUpdateItem.Raise(currentItemNo, cell);
}
