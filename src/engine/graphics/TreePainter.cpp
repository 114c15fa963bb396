/*
 * Flattens a subtree into a list of enabled graphics, each with the painter state it inherits,
 * then paints the list in sort order. Collecting first lets a deep node paint before a shallow one
 * and still keep its ancestors' clip, mask and tint.
 */
#include "engine/graphics/TreePainter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Painter.h"
#include "engine/widgets/Mask.h"

namespace {

struct Item {
    Graphic* graphic;
    Painter::State state;
    int order;
};

// Leaves the painter's state changed.
void Collect(Node& node, int order, Painter& painter, std::vector<Item>& items) {
    // A node's own order replaces the inherited one, not adds to it: 2 under 5 gives 2.
    order = node.sortOrder.value_or(order);
    painter.state.tint.a *= node.alpha;
    for (const auto& component : node.Components()) {
        Graphic* graphic = component->AsGraphic();
        // The state is copied before the clip below, so a node's clip bounds its descendants but
        // not its own graphics.
        if (graphic && graphic->Enabled()) items.push_back({graphic, painter.state, order});
    }
    if (node.Children().empty()) return;

    if (node.clips) {
        const Mask* mask = node.Get<Mask>();
        if (mask && mask->Enabled()) {
            painter.MaskWith(mask->GetSprite(), node.LocalRect(), mask->borderScale);
        } else {
            painter.ClipTo(node.LocalRect());
        }
        if (painter.state.clip.Empty()) return;
    }
    const Painter::State inherited = painter.state;
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf() || !child->visible || child->alpha <= 0 || child->isSpace) continue;
        // Undoes what the previous sibling's subtree left in the painter.
        painter.state = inherited;
        painter.state.transform = inherited.transform * child->ToParent();
        Collect(*child, order, painter, items);
    }
}

}  // namespace

void PaintTree(Node& node, Painter& painter) {
    const Painter::State outer = painter.state;
    std::vector<Item> items;
    Collect(node, 0, painter, items);

    std::vector<const Item*> sorted(items.size());
    std::ranges::transform(items, sorted.begin(), [](const Item& item) { return &item; });
    // Stability keeps tree order among equals: orders 0, 5, 0 paint first, third, second.
    if (!std::ranges::is_sorted(sorted, {}, &Item::order)) std::ranges::stable_sort(sorted, {}, &Item::order);

    for (const Item* item : sorted) {
        painter.state = item->state;
        if (item->graphic->material != Material::Plain()) painter.state.material = item->graphic->material;
        // A graphic that throws is logged and the rest still paint, since each starts by setting
        // its own state.
        try {
            item->graphic->Paint(painter);
        } catch (const std::exception& error) {
            Log::Error("Painting {}: {}", item->graphic->node->Path(), error.what());
        }
    }
    painter.state = outer;
}
