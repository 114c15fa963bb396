/*
 * Builds a strip of cells in Init and from then on derives the centred one from the scroll
 * position. Drags and Snap merely move the view; OnUpdate notices when another cell has become the
 * nearest, passes the selection on and raises onSnapped. Before Init the nearest index and centred
 * are both 0, so OnUpdate leaves the empty list alone.
 */
#include "ui/scroll/ScrollRectSnapper.h"

#include "ui/scroll/PageSnap.h"

REGISTER_COMPONENT(ScrollRectSnapper);

void ScrollRectSnapper::Configure(Attributes& attributes) {
    curve.Read(attributes, "curve");
    attributes.Read("dragSnapSpeed", dragSnapSpeed);
    attributes.Read("btnSnapSpeed", btnSnapSpeed);
}

void ScrollRectSnapper::OnLoad() {
    // The cell serves as a template and stays hidden; Init activates the clones.
    item->SetActive(false);
    scrollRect->onBeginDrag.Add(this, [this] { dragSnap.Cancel(); });
    scrollRect->onEndDrag.Add(this, [this] { dragSnap = StartSnap(NearestIndex(), dragSnapSpeed); });
}

void ScrollRectSnapper::Init(int itemCount) {
    const float width = item->node->Size().x;
    scrollRect->wheelStep = 0;
    scrollRect->Viewport()->SetWidth(width);
    scrollRect->Viewport()->clips = false;
    node->clips = true;
    scrollRect->Content()->SetWidth(width * itemCount);

    for (int i = 0; i < itemCount; ++i) {
        auto* cell = Clone(item.Get(), scrollRect->Content());
        cell->node->SetAnchors({0, 0.5f}, {0, 0.5f});
        // Anchored to the left edge and corrected for the pivot: with width 200 and pivot 0.5,
        // cell 2 sits at 500 and fills 400 to 600.
        cell->node->SetPosition({width * (i + cell->node->Pivot().x), 0});
        cell->SetActive(true);
        cell->Init([this, i](UI_Node_BackgroundItem* made) {
            made->index = i;
            made->button->onClick.Add(this, [this, i] { SnapToCenter(i); });
        });
        cell->indexText->SetText(std::to_string(i + 1));
        contents.emplace_back(cell);
    }
    // Takes the starting cell as known, so that OnUpdate does not report it as a change.
    centred = NearestIndex();
}

void ScrollRectSnapper::SnapToCenter(int index) {
    if (index < 0 || index >= Count()) return;
    contents[NearestIndex()]->selected->SetActive(false);
    // As centred is not updated here, the next OnUpdate sees a jump to another cell, shrinks the
    // old one and raises onSnapped.
    scrollRect->SetNormalizedPosition(PagePosition(index, Count()), 0);
    contents[index]->SetSelected(true);
}

void ScrollRectSnapper::Snap(int index) {
    StartSnap(index, btnSnapSpeed);
}

int ScrollRectSnapper::ScrollNormalToIndex(float position, bool clamped) const {
    const int last = std::max(0, Count() - 1);
    // With 5 cells, 0.6 * 4 = 2.4 gives cell 2. Unclamped, a position of -0.3, before the start,
    // gives -1.
    const int index = RoundToInt(position * last);
    return clamped ? std::clamp(index, 0, last) : index;
}

void ScrollRectSnapper::OnUpdate() {
    const int nearest = NearestIndex();
    if (nearest == centred) return;
    contents[std::exchange(centred, nearest)]->SetSelected(false);
    contents[nearest]->SetSelected(true);
    onSnapped.Raise(nearest);
}

Subscription ScrollRectSnapper::StartSnap(int index, float speed) {
    return Start(SnapTo(scrollRect.Get(), 0, PagePosition(index, Count()), speed, curve));
}
