/*
 * Keeps the tree of nodes, in which a parent owns its children and Adopt and Detach pass that
 * ownership on. Sizes and activity are stored in each node and refreshed downwards from the
 * parent, while positions and transforms are worked out on demand. Changes of size, order and
 * activity are reported to the parent's components. Destroy first marks the whole subtree as
 * dying, then runs its hooks, ends its lives and hands the detached node to Scenes.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/time/Timers.h"

namespace {

size_t liveCount = 0;

// Searches breadth first, so the match nearest to the top wins. Each name may lie at any depth
// below the one before: "bar/btnOk" finds a btnOk anywhere under a bar, and when the first bar has
// none, the search goes on to the next. The names must not be empty.
Node* FindBelow(const Node& top, std::span<const std::string_view> names) {
    std::vector<const Node*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->name == names.front()) {
                if (names.size() == 1) return child.get();
                if (Node* found = FindBelow(*child, names.subspan(1))) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {
    ++liveCount;
}

Node::~Node() {
    components.clear();  // before the children, which they may refer to
    --liveCount;
}

size_t Node::LiveCount() {
    return liveCount;
}

std::vector<Ref<Node>> Node::ChildrenSnapshot() const {
    std::vector<Ref<Node>> snapshot;
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

Node* Node::AddChild(std::string childName) {
    auto owned = std::make_unique<Node>(std::move(childName));
    Node* child = owned.get();
    Adopt(std::move(owned));
    return child;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    if (dying) throw std::logic_error("added " + child->name + " to the destroyed node " + name);
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // The parent has to be set by now, since size and activity derive from it. Activity comes
    // last, so that the hooks find the node placed and sized.
    adopted.RefreshSize();
    NotifyChildrenChanged();
    adopted.RefreshActive();
}

// Needs a parent. It leaves the active flag alone, so a move between two active parents runs no
// enable or disable hooks.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
    if (dying || newParent == parent) return;
    // A node moved below itself would form a ring cut off from the tree.
    if (!newParent || newParent->dying || newParent->IsWithin(this)) {
        throw std::logic_error("cannot move " + Path() + " to that parent");
    }
    if (keepWorldPlacement) {
        const Affine local = (newParent->isSpace ? Affine() : newParent->ToWorld()).Inverse() * ToWorld();
        const Rect around = newParent->LocalRect();
        if (local.Determinant() != 0) {
            // A length has no sign, so flip carries over a mirrored x. For an unrotated scale of
            // (-2, 3), the x axis is (-2, 0) and the determinant -6: x becomes -2, y becomes -6 /
            // -2 = 3, and the rotation stays 0.
            const float flip = scale.x < 0 ? -1 : 1;
            scale.x = glm::length(local.x) * flip;
            scale.y = local.Determinant() / scale.x;
            rotation = Degrees(std::atan2(local.x.y * flip, local.x.x * flip));
        }
        // These undo LocalPosition and RefreshSize for the new parent. A width of 100 under a
        // parent 400 wide, with anchors 0 and 1, needs a delta of -300, from which Adopt gets 100
        // again.
        position = local.origin - around.At(anchorMin + (anchorMax - anchorMin) * pivot);
        sizeDelta = size - around.Size() * (anchorMax - anchorMin);
    }
    newParent->Adopt(Detach());
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // Rotating keeps the order of the others: moving A from 0 to 2 in A B C D gives B C A D.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    return parent && !parent->isRoot ? parent->Path() + "/" + name : name;
}

Node* Node::Find(std::string_view path) const {
    return FindBelow(*this, Split(path, '/'));
}

void Node::Visit(const std::function<void(Node&)>& visitor) const {
    visitor(const_cast<Node&>(*this));
    // Goes by index because the visitor may add children, which would invalidate iterators.
    for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(visitor);
}

Node* Node::Clone(Node* cloneParent) const {
    if (!blueprint) throw std::logic_error("cannot clone " + Path() + ", which no template has built");
    if (!cloneParent) cloneParent = parent;
    if (!cloneParent) throw std::logic_error("cannot clone the destroyed node " + name);
    return TemplateBuilder::Instantiate(blueprint, *cloneParent, this);
}

void Node::SetActive(bool active) {
    if (active == activeSelf || dying) return;
    activeSelf = active;
    if (parent) parent->NotifyChildrenChanged();
    RefreshActive();
}

// The flags of the whole subtree are settled before any hook runs, and each component checks them again at its turn:
// a hook may switch or destroy anything.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    MarkActive(affected);
    // Two passes, so that every OnCreate due in the subtree comes before the first OnEnable.
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->RefreshRunning();
}

void Node::MarkActive(std::vector<Component*>& affected) {
    // The parent's flag is already settled, as marking goes from the top down. Without a parent,
    // only the root can be active.
    const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : isRoot);
    // What lies below depends on this flag, so when it stays the same the subtree needs no visit.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    // Children are listed first, which makes their hooks run before their parent's.
    for (const auto& child : children) child->MarkActive(affected);
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
}

Component* Node::Attach(std::unique_ptr<Component> owned) {
    Component* component = components.emplace_back(std::move(owned)).get();
    component->node = this;
    component->CreateIfActive();
    component->RefreshRunning();
    return component;
}

void Node::Destroy() {
    if (dying) return;
    std::vector<Node*> doomed;
    Visit([&](Node& node) {
        // Skips nodes that are already being destroyed, so a hook that destroys an ancestor does
        // not make OnDestroy run twice.
        if (!std::exchange(node.dying, true)) doomed.push_back(&node);
    });
    // Dying nodes count as inactive, so running components get OnDisable before any OnDestroy
    // below.
    RefreshActive();
    for (Node* node : doomed) {
        for (size_t i = 0; i < node->components.size(); ++i) {
            Component& component = *node->components[i];
            if (component.created) Guarded([&] { component.OnDestroy(); });
        }
        node->destroyed.Raise();
    }
    // Lives end only after all the hooks and handlers, which may still refer to other nodes of the
    // subtree.
    for (Node* node : doomed) {
        for (const auto& component : node->components) component->EndLife();
        node->EndLife();
    }
    if (parent) Scenes::Bury(Detach(), doomed.size());
}

void Node::DestroyAtFrameEnd() {
    Timers::AtFrameEnd(this, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Works on a snapshot, since Destroy takes nodes out of the list and a hook may destroy a
    // sibling before its turn.
    for (const Ref<Node>& child : ChildrenSnapshot()) {
        if (child) child->Destroy();
    }
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    RefreshSize();
}

void Node::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    RefreshSize();
}

void Node::SetSize(Vec2 newSize) {
    // The reverse of RefreshSize: a width of 250 with anchors 0 and 0.5 in a parent 400 wide gives
    // a delta of 50.
    SetSizeDelta(newSize - ParentRect().Size() * (anchorMax - anchorMin));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets are measured from the anchors. With anchors 0 and 1, pivot 0.5 and a parent 400
    // wide, offsets 10 and -20 give position -5 and delta -30: a width of 370, from 10 to 380.
    position = min + (max - min) * pivot;
    SetSizeDelta(max - min);
}

void Node::FillParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void Node::RefreshSize() {
    const Vec2 next = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    // Stops the walk where nothing changes, as the children's sizes depend on this one.
    if (next == size) return;
    size = next;
    for (const auto& child : children) child->RefreshSize();
    for (const auto& component : components) component->OnSizeChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void Node::NotifyContentChanged() {
    for (const auto& component : components) component->OnContentChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged() {
    for (const auto& component : components) component->OnChildrenChanged();
}

Vec2 Node::LocalPosition() const {
    return ParentRect().At(anchorMin + (anchorMax - anchorMin) * pivot) + position;
}

void Node::SetWorldPosition(Vec2 point) {
    SetLocalPosition(parent ? parent->WorldToLocal(point) : point);
}

Affine Node::ToParent() const {
    const Affine placed = Affine::From(LocalPosition(), rotation, scale);
    if (pressScale == 1) return placed;
    // Scales about the centre, which stays in place: with the centre at 50 and a factor of 0.9,
    // the shift is 5 and 5 + 0.9 * 50 is 50 again.
    return placed * Affine::From(LocalRect().Center() * (1 - pressScale), 0, Vec2(pressScale));
}

Affine Node::ToWorld() const {
    // A space starts coordinates of its own, so transforms above it do not count.
    if (isSpace) return {};
    return parent ? parent->ToWorld() * ToParent() : ToParent();
}

bool Node::IsShown() const {
    // One hidden or fully transparent ancestor hides everything below it.
    return activeInHierarchy && visible && alpha > 0 && (!parent || parent->IsShown());
}

bool Node::IsInteractable() const {
    return interactable && (!parent || parent->IsInteractable());
}
