#include "tools/drive/Overlaps.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "ui/PopupBase.h"

namespace drive {
namespace {

constexpr float kGrace = 2;             // units on each axis that letters may share with their neighbours
constexpr float kOpaque = 0.85f;        // the least alpha of a picture that hides what lies under it
constexpr float kFaint = 0.3f;          // the alpha under which a text or a button hardly shows
constexpr float kBackdropShare = 0.8f;  // of the screen, in each direction, that a button behind a popup covers

struct Shown {
    Node* node;
    Rect rect;      // of its letters, for a label; clipped to what shows
    int64_t order;  // of drawing
    bool label;
    float fade;  // the alpha that its ancestors give it
};

struct Cover {
    Node* node;
    Rect rect;
    int64_t order;
};

class Survey {
public:
    std::vector<Shown> shown;
    std::vector<Cover> covers;

    void Visit(Node& node, int order, float alpha, std::optional<Rect> clip) {
        order = node.sortOrder.value_or(order);
        const float fade = alpha;
        alpha *= node.alpha;
        const int64_t drawn = ++count + order * kOrderStride;
        for (const auto& component : node.Components()) {
            Graphic* graphic = component->AsGraphic();
            if (!graphic || !graphic->Enabled()) continue;
            if (auto* label = dynamic_cast<Label*>(graphic); label && alpha * label->color.a >= kFaint) {
                Add(node, node.ToWorld().Bounds(label->InkRect()), drawn, clip, true, fade);
            } else if (dynamic_cast<Image*>(graphic) && alpha * graphic->color.a >= kOpaque) {
                covers.push_back({&node, Clipped(node.WorldRect(), clip), drawn});
            }
        }
        if (auto* button = node.Get<Button>();
            button && button->Enabled() && alpha >= kFaint && !IsBackdrop(node.WorldRect())) {
            Add(node, node.WorldRect(), drawn, clip, false, fade);
        }
        if (node.clips) clip = Clipped(node.WorldRect(), clip);
        for (const auto& child : node.Children()) {
            if (child->ActiveSelf() && child->visible && child->alpha > 0 && !child->isSpace)
                Visit(*child, order, alpha, clip);
        }
    }

private:
    static constexpr int64_t kOrderStride = int64_t(1) << 32;

    static Rect Clipped(Rect rect, std::optional<Rect> clip) { return clip ? rect.Intersection(*clip) : rect; }

    static bool IsBackdrop(Rect rect) {
        const Vec2 share = rect.Intersection(Screen::Canvas()).Size() / Screen::Canvas().Size();
        return share.x >= kBackdropShare && share.y >= kBackdropShare;
    }

    void Add(Node& node, Rect rect, int64_t drawn, std::optional<Rect> clip, bool label, float fade) {
        rect = Clipped(rect, clip).Intersection(Screen::Canvas());
        if (!rect.Empty()) shown.push_back({&node, rect, drawn, label, fade});
    }

    int count = 0;
};

bool Inside(Rect inner, Rect outer) {
    return inner.Intersection(outer) == inner;
}

// Where they meet, the one drawn first lies under an opaque picture that is drawn after it and is neither's own; or
// under a button of a popup above it, such as its close button, which often stands out of its frame.
bool Hidden(const Shown& label, const Shown& other, Rect shared, const std::vector<Cover>& covers) {
    const bool popupButtonOver = !other.label && other.order > label.order &&
                                 other.node->GetInParents<PopupBase>() != label.node->GetInParents<PopupBase>();
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        const bool own = cover.node->IsWithin(label.node) || (cover.node->IsWithin(other.node) && !popupButtonOver);
        return cover.order > std::min(label.order, other.order) && !own && Inside(shared, cover.rect);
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

// Labels of one text side by side are the layers of one look: its shadow, its outline.
bool Layers(const Shown& a, const Shown& b) {
    const Label* first = a.node->Get<Label>();
    const Label* second = b.node->Get<Label>();
    return a.node->Parent() == b.node->Parent() && first && second && first->Text() == second->Text();
}

// A button that holds a label beside it, as a tap area does.
bool Holds(const Shown& label, const Shown& button) {
    return !button.label && label.node->Parent() == button.node->Parent() && Inside(label.rect, button.rect);
}

// What a list scrolls under the bars and buttons of its own screen or popup, the player scrolls out again.
bool ScrolledUnder(const Node& a, const Node& b) {
    for (const Node* node = a.Parent(); node; node = node->Parent()) {
        const auto* scroll = node->Get<ScrollView>();
        if (!scroll || !scroll->Content() || !a.IsWithin(scroll->Content()) || b.IsWithin(node)) continue;
        return a.GetInParents<PopupBase>() == b.GetInParents<PopupBase>();
    }
    return false;
}

bool Belong(const Shown& label, const Shown& other) {
    if (label.node->IsWithin(other.node) || other.node->IsWithin(label.node)) return true;
    return Layers(label, other) || Holds(label, other) || LaidOutTogether(*label.node, *other.node) ||
           ScrolledUnder(*label.node, *other.node) || ScrolledUnder(*other.node, *label.node);
}

}  // namespace

bool Overlap::Same(const Overlap& other) const {
    return label.Get() == other.label.Get() && this->other.Get() == other.other.Get() && where == other.where &&
           fade == other.fade;
}

std::string Overlap::Describe() const {
    const Vec2 size = where.Size();
    return fmt::format("{} and {} are drawn over each other ({:.0f} x {:.0f} units at {:.0f}, {:.0f}{})",
                       label ? label->Path() : "?", other ? other->Path() : "?", size.x, size.y, where.Center().x,
                       where.Center().y, fade < 1 ? fmt::format(", faded to {:.2f}", fade) : "");
}

std::vector<Overlap> FindOverlaps(Node& root) {
    Survey survey;
    survey.Visit(root, 0, 1, std::nullopt);
    std::vector<Overlap> overlaps;
    for (auto a = survey.shown.begin(); a != survey.shown.end(); ++a) {
        for (auto b = std::next(a); b != survey.shown.end(); ++b) {
            if (!a->label && !b->label) continue;
            const Shown& label = a->label ? *a : *b;
            const Shown& other = a->label ? *b : *a;
            const Rect shared = label.rect.Intersection(other.rect);
            if (shared.Width() <= kGrace || shared.Height() <= kGrace || Belong(label, other) ||
                Hidden(label, other, shared, survey.covers))
                continue;
            overlaps.push_back({Ref<Node>(label.node), Ref<Node>(other.node), shared, label.fade * other.fade});
        }
    }
    return overlaps;
}

}  // namespace drive
