#include "tools/drive/Overlaps.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/input/Pointer.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "ui/PopupBase.h"
#include "ui/SystemUI.h"
#include "ui/TalkBox.h"
#include "ui/widgets/C2DropDown.h"

namespace drive {
namespace {

constexpr float kGrace = 2;             // units on each axis that letters may share with their neighbours
constexpr float kOpaque = 0.85f;        // the least alpha of a picture that hides what lies under it
constexpr float kFaint = 0.3f;          // the alpha under which a text or a button hardly shows
constexpr float kUpright = 1e-3f;       // of the turn of a picture, in the terms of its transform
constexpr float kCard = 0.6f;           // the least alpha of a label's own card that sets it off what lies beneath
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

// A picture as large as the screen that tints what lies beneath it, as the dim layer under a popup does: what it dims
// is the screen beneath, and what is drawn over it lies there by design.
struct DimLayer {
    const Node* node;
    int64_t order;
};

// What a picture paints opaquely: the whole of its rectangle, the middle of a nine-sliced sprite, or the pixels of a
// shaped one.
struct Picture {
    Node* node;
    const Image* image;
    Rect rect;    // where it may hide something; clipped to what shows
    Rect bounds;  // its rectangle, clipped
    int64_t order;
    float fade;
    bool shaped;  // its pixels tell, within the rectangle

    bool HidesAny(Rect area) const;
};

class Survey {
public:
    std::vector<Shown> shown;
    std::vector<Cover> covers;
    std::vector<Picture> pictures;
    std::vector<DimLayer> dims;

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
                AddPicture(node, *static_cast<Image*>(graphic), drawn, clip, fade);
            } else if (dynamic_cast<Image*>(graphic) && alpha * graphic->color.a >= kFaint &&
                       IsBackdrop(Clipped(node.WorldRect(), clip))) {
                dims.push_back({&node, drawn});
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

    static bool IsBackdrop(Rect rect) {
        const Vec2 share = rect.Intersection(Screen::Canvas()).Size() / Screen::Canvas().Size();
        return share.x >= kBackdropShare && share.y >= kBackdropShare;
    }

private:
    static constexpr int64_t kOrderStride = int64_t(1) << 32;

    static Rect Clipped(Rect rect, std::optional<Rect> clip) { return clip ? rect.Intersection(*clip) : rect; }

    void AddPicture(Node& node, const Image& image, int64_t drawn, std::optional<Rect> clip, float fade) {
        const Sprite& sprite = image.GetSprite();
        if (!sprite && !image.solid) return;
        if (image.fill != Image::Fill::None && image.fillAmount < 1) return;
        // Where a turned picture paints is not its rectangle, as the painter knows too.
        const Affine world = node.ToWorld();
        if (std::abs(world.x.y) > kUpright || std::abs(world.y.x) > kUpright) return;
        const Rect bounds = Clipped(node.WorldRect(), clip);
        Rect rect = node.WorldRect();
        bool shaped = false;
        if (sprite && sprite.GetOpacity() == Opacity::Middle && image.type == Image::Type::Sliced) {
            const Border& border = sprite.Shape().border;
            rect = {rect.min + border.Low() * image.borderScale, rect.max - border.High() * image.borderScale};
        } else if (sprite && sprite.GetOpacity() != Opacity::Whole) {
            if (sprite.IsSliced() && image.type == Image::Type::Sliced) return;
            shaped = true;
        }
        rect = Clipped(rect, clip).Intersection(Screen::Canvas());
        if (!rect.Empty()) pictures.push_back({&node, &image, rect, bounds, drawn, fade, shaped});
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

constexpr int kSamples = 4;  // on each axis of the area that a shaped picture may hide

bool Picture::HidesAny(Rect area) const {
    if (!shaped) return true;
    const Sprite& sprite = image->GetSprite();
    const Bitmap& pixels = sprite.GetTexture()->Pixels();
    const PixelRect& cut = sprite.Area();
    Rect drawn = node->WorldRect();
    if (image->keepAspect && cut.width > 0 && cut.height > 0) {
        const float aspect = static_cast<float>(cut.width) / cut.height;
        const Vec2 size = drawn.Size();
        const Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        drawn = {drawn.Center() - fitted / 2.f, drawn.Center() + fitted / 2.f};
    }
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const Vec2 point = area.min + area.Size() * Vec2((i + 0.5f) / kSamples, (j + 0.5f) / kSamples);
            Vec2 uv = (point - drawn.min) / glm::max(drawn.Size(), Vec2(1e-3f));
            if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) continue;
            if (image->flipX) uv.x = 1 - uv.x;
            if (image->flipY) uv.y = 1 - uv.y;
            const int x = cut.x + static_cast<int>(uv.x * cut.width);
            const int y = cut.y + static_cast<int>((1 - uv.y) * cut.height);
            if (pixels.Contains(x, y) && pixels.At(x, y).a >= kOpaque * 255) return true;
        }
    }
    return false;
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

// Whether the list can still move its content far enough along one of its axes that `moving` comes off `still` and
// stays in view.
bool CanScrollApart(const ScrollView& scroll, Rect moving, Rect still) {
    const Rect limits = scroll.Limits();
    const Vec2 position = scroll.Content()->Position();
    const Rect view = scroll.Viewport()->WorldRect().Intersection(Screen::Canvas());
    const Vec2 unit = scroll.Viewport()->WorldRect().Size() / glm::max(scroll.Viewport()->LocalRect().Size(), Vec2(1));
    for (const int axis : {0, 1}) {
        if (!scroll.scrolls[axis]) continue;
        const float down = moving.max[axis] - still.min[axis];
        const float up = still.max[axis] - moving.min[axis];
        if ((position[axis] - limits.min[axis]) * unit[axis] >= down && moving.min[axis] - down >= view.min[axis]) {
            return true;
        }
        if ((limits.max[axis] - position[axis]) * unit[axis] >= up && moving.max[axis] + up <= view.max[axis]) {
            return true;
        }
    }
    return false;
}

// What a list scrolls under the bars and buttons of its own screen or popup, the player scrolls out again, unless the
// list is at its end and can move it no further.
bool ScrolledUnder(const Node& a, Rect aRect, const Node& b, Rect bRect) {
    for (const Node* node = a.Parent(); node; node = node->Parent()) {
        const auto* scroll = node->Get<ScrollView>();
        if (!scroll || !scroll->Content() || !a.IsWithin(scroll->Content()) || b.IsWithin(node)) continue;
        return a.GetInParents<PopupBase>() == b.GetInParents<PopupBase>() && CanScrollApart(*scroll, aRect, bRect);
    }
    return false;
}

// A node that takes the pointer and takes in whole the part of the screen that holds `lower`, the child of the two's
// nearest common ancestor, shuts that part, as the clouds of a locked chapter shut its stage buttons: what it draws
// over the part lies there by design, as a popup over the screen beneath.
bool ShutBeneath(const Node& lower, const Node& upper) {
    const Node* part = &lower;
    while (part->Parent() && !upper.IsWithin(part->Parent())) part = part->Parent();
    const Node* common = part->Parent();
    if (!common || upper.IsWithin(part)) return false;
    for (const Node* layer = &upper; layer != common; layer = layer->Parent()) {
        const bool takesPointer = layer->blocks || layer->Get<IPressHandler>() != nullptr;
        if (takesPointer && Inside(part->WorldRect(), layer->WorldRect())) return true;
    }
    return false;
}

bool Shut(const Node& a, int64_t aOrder, const Node& b, int64_t bOrder) {
    return aOrder < bOrder ? ShutBeneath(a, b) : ShutBeneath(b, a);
}

bool Belong(const Shown& label, const Shown& other) {
    if (label.node->IsWithin(other.node) || other.node->IsWithin(label.node)) return true;
    return Layers(label, other) || Holds(label, other) || LaidOutTogether(*label.node, *other.node) ||
           Shut(*label.node, label.order, *other.node, other.order) ||
           ScrolledUnder(*label.node, label.rect, *other.node, other.rect) ||
           ScrolledUnder(*other.node, other.rect, *label.node, label.rect);
}

// Where a node is shown: the layer of the tree, the popup, and what lies over a screen by design, such as the mascot
// of a lesson and the open list of a drop-down. What one of them draws over another is meant to lie there.
struct ShownIn {
    explicit ShownIn(const Node& node)
        : layer(&node),
          popup(node.GetInParents<PopupBase>()),
          talk(node.GetInParents<TalkBox>()),
          list(node.GetInParents<C2DropDown>()) {
        while (layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
    }
    bool operator==(const ShownIn&) const = default;

    const Node* layer;
    const PopupBase* popup;
    const TalkBox* talk;
    const C2DropDown* list;
};

// A label whose own card, a picture that holds it and is drawn over the other, takes it in whole.
bool OnOwnCard(const Shown& label, const Picture& picture) {
    for (const Node* card = label.node; card && !picture.node->IsWithin(card); card = card->Parent()) {
        const auto* image = card->Get<Image>();
        if (image && (image->GetSprite() || image->solid) && image->color.a * card->alpha >= kCard &&
            Inside(label.rect, card->WorldRect()))
            return true;
    }
    return false;
}

// The part of the tree, beside the label, that a picture belongs to: the child of the two's nearest common ancestor.
// It is a thing of its own, such as a name plate, a stage button or a figure, when it has a name or takes presses;
// pictures of the same thing as the label, and bare grounds such as the board's, are not counted.
bool AnotherThing(const Node& label, const Node& picture) {
    const Node* part = &picture;
    while (part->Parent() && !label.IsWithin(part->Parent())) part = part->Parent();
    if (!part->Parent()) return false;
    return part->Get<Button>() || !part->GetAllInChildren<Button>().empty() || !part->GetAllInChildren<Label>().empty();
}

// A picture is a label's own when one holds the other, when they are parts of one node, or when one layout group places
// them side by side; and a label lies on a picture drawn before it that takes it in whole, as on its card or row.
bool OwnPicture(const Shown& label, const Picture& picture) {
    const Node& node = *label.node;
    if (node.IsWithin(picture.node) || picture.node->IsWithin(&node) || node.Parent() == picture.node->Parent()) {
        return true;
    }
    if (picture.order < label.order && (Inside(label.rect, picture.rect) || OnOwnCard(label, picture))) return true;
    // The system's toasts and indicator come and go by themselves, over anything.
    if (node.GetInParents<SystemUI>() || picture.node->GetInParents<SystemUI>()) return true;
    if (!AnotherThing(node, *picture.node)) return true;
    return Survey::IsBackdrop(picture.rect) || LaidOutTogether(node, *picture.node) ||
           ShownIn(node) != ShownIn(*picture.node) || Shut(node, label.order, *picture.node, picture.order) ||
           ScrolledUnder(node, label.rect, *picture.node, picture.rect) ||
           ScrolledUnder(*picture.node, picture.rect, node, label.rect);
}

// Where they meet, the one drawn first lies under another opaque picture drawn after it, such as the label's own card.
bool HiddenBetween(const Shown& label, const Picture& picture, Rect shared, const std::vector<Cover>& covers) {
    const Node* lower = picture.order < label.order ? picture.node : label.node;
    const int64_t order = std::min(picture.order, label.order);
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return cover.node != picture.node && cover.order > order && !cover.node->IsWithin(lower) &&
               Inside(shared, cover.rect);
    });
}

// One of the two lies on the screen beneath a dim, and the other over it, as a popup's text, which mostly lies on its
// own card, may lie straight over the dimmed screen beneath. (A text over another text, dimmed or not, still counts.)
bool Dimmed(const Node& a, int64_t aOrder, const Node& b, int64_t bOrder, const std::vector<DimLayer>& dims) {
    return std::ranges::any_of(dims, [&](const DimLayer& dim) {
        return dim.order > std::min(aOrder, bOrder) && dim.order < std::max(aOrder, bOrder) && !a.IsWithin(dim.node) &&
               !b.IsWithin(dim.node);
    });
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
                Hidden(label, other, shared, survey.covers) ||
                (!other.label && Dimmed(*label.node, label.order, *other.node, other.order, survey.dims)))
                continue;
            overlaps.push_back({Ref<Node>(label.node), Ref<Node>(other.node), shared, label.fade * other.fade});
        }
    }
    for (const Shown& label : survey.shown) {
        if (!label.label) continue;
        for (const Picture& picture : survey.pictures) {
            const Rect shared = label.rect.Intersection(picture.rect);
            if (shared.Width() <= kGrace || shared.Height() <= kGrace || OwnPicture(label, picture) ||
                HiddenBetween(label, picture, shared, survey.covers) || !picture.HidesAny(shared) ||
                Dimmed(*label.node, label.order, *picture.node, picture.order, survey.dims))
                continue;
            overlaps.push_back({Ref<Node>(label.node), Ref<Node>(picture.node), shared, label.fade * picture.fade});
        }
    }
    return overlaps;
}

}  // namespace drive
