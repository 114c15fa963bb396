#include "tools/drive/Overlaps.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace drive {
namespace {

constexpr float kGrace = 2;             // units on each axis that letters may share with their neighbours
constexpr float kOpaque = 0.95f;        // the least alpha of a picture that hides what lies under it
constexpr float kBackdropShare = 0.8f;  // of the screen, in each direction, that a button behind a popup covers

struct Shown {
    Node* node;
    Rect rect;  // of its letters, for a label; clipped to what shows
    int order;  // of drawing
    bool label;
};

struct Cover {
    Node* node;
    Rect rect;
    int order;
};

class Survey {
public:
    std::vector<Shown> shown;
    std::vector<Cover> covers;

    void Visit(Node& node, int order, float alpha, std::optional<Rect> clip) {
        order = node.sortOrder.value_or(order);
        alpha *= node.alpha;
        const int drawn = ++count + order * kOrderStride;
        for (const auto& component : node.Components()) {
            Graphic* graphic = component->AsGraphic();
            if (!graphic || !graphic->Enabled()) continue;
            if (auto* label = dynamic_cast<Label*>(graphic)) {
                Add(node, node.ToWorld().Bounds(label->InkRect()), drawn, clip, true);
            } else if (dynamic_cast<Image*>(graphic) && alpha * graphic->color.a >= kOpaque) {
                covers.push_back({&node, Clipped(node.WorldRect(), clip), drawn});
            }
        }
        if (auto* button = node.Get<Button>(); button && button->Enabled() && !IsBackdrop(node.WorldRect())) {
            Add(node, node.WorldRect(), drawn, clip, false);
        }
        if (node.clips) clip = Clipped(node.WorldRect(), clip);
        for (const auto& child : node.Children()) {
            if (child->ActiveSelf() && child->visible && child->alpha > 0 && !child->isSpace)
                Visit(*child, order, alpha, clip);
        }
    }

private:
    static constexpr int kOrderStride = 1 << 20;

    static Rect Clipped(Rect rect, std::optional<Rect> clip) { return clip ? rect.Intersection(*clip) : rect; }

    static bool IsBackdrop(Rect rect) {
        const Vec2 share = rect.Intersection(Screen::Canvas()).Size() / Screen::Canvas().Size();
        return share.x >= kBackdropShare && share.y >= kBackdropShare;
    }

    void Add(Node& node, Rect rect, int drawn, std::optional<Rect> clip, bool label) {
        rect = Clipped(rect, clip).Intersection(Screen::Canvas());
        if (!rect.Empty()) shown.push_back({&node, rect, drawn, label});
    }

    int count = 0;
};

bool Inside(Rect inner, Rect outer) {
    return inner.Intersection(outer) == inner;
}

// Under an opaque picture that is drawn later and is not its own.
bool Hidden(const Shown& item, const std::vector<Cover>& covers) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return cover.order > item.order && !cover.node->IsWithin(item.node) && Inside(item.rect, cover.rect);
    });
}

bool LaidOutTogether(const Node& a, const Node& b) {
    for (const Node* parent = a.Parent(); parent; parent = parent->Parent()) {
        if (!b.IsWithin(parent)) continue;
        if (!parent->Get<LayoutGroup>()) return false;
        const auto placed = [&](const Node& node) {
            const Node* child = &node;
            while (child->Parent() != parent) child = child->Parent();
            const auto* element = child->Get<LayoutElement>();
            return child != &node ? false : !element || !element->IgnoresLayout();
        };
        return placed(a) && placed(b);
    }
    return false;
}

bool Belong(const Shown& label, const Shown& other) {
    if (label.node->IsWithin(other.node) || other.node->IsWithin(label.node)) return true;
    return LaidOutTogether(*label.node, *other.node);
}

}  // namespace

bool Overlap::Same(const Overlap& other) const {
    return label.Get() == other.label.Get() && this->other.Get() == other.other.Get() && where == other.where;
}

std::string Overlap::Describe() const {
    const Vec2 size = where.Size();
    return fmt::format("{} and {} are drawn over each other ({:.0f} x {:.0f} units at {:.0f}, {:.0f})",
                       label ? label->Path() : "?", other ? other->Path() : "?", size.x, size.y, where.Center().x,
                       where.Center().y);
}

std::vector<Overlap> FindOverlaps(Node& root) {
    Survey survey;
    survey.Visit(root, 0, 1, std::nullopt);
    std::vector<const Shown*> seen;
    for (const Shown& item : survey.shown) {
        if (!Hidden(item, survey.covers)) seen.push_back(&item);
    }
    std::vector<Overlap> overlaps;
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Shown* a = seen[i];
            const Shown* b = seen[j];
            if (!a->label && !b->label) continue;
            if (!a->label) std::swap(a, b);
            const Rect shared = a->rect.Intersection(b->rect);
            if (shared.Width() <= kGrace || shared.Height() <= kGrace || Belong(*a, *b)) continue;
            overlaps.push_back({Ref<Node>(a->node), Ref<Node>(b->node), shared});
        }
    }
    return overlaps;
}

}  // namespace drive
