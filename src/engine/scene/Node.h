// A node of the scene tree: a named rectangle, anchored in its parent's, that owns its components and its children.
//
// A node's local space has its origin at the pivot. "World" space is that of the nearest ancestor that is a space of
// its own, or else the canvas: 576 x 1024 units with the origin at the centre of the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Component;
struct Blueprint;

class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;

    // These apply to the whole subtree.
    float alpha = 1;
    bool visible = true;           // false: neither drawn nor hit, but its components go on running
    bool interactable = true;      // false: its controls take the pointer and ignore it
    bool takesInput = true;        // false: the pointer passes through
    bool clips = false;            // descendants are drawn and hit only inside this rectangle
    bool isSpace = false;          // a world of its own: shown only by a camera, and never hit
    std::optional<int> sortOrder;  // inherited, 0 at the root; higher is drawn later, equals in tree order

    // The pointer is taken by nodes that have a pointer handler, and by those that block it.
    bool blocks = false;

    // Shrinks the node about its centre while it is held, apart from the scale that its owner or a tween gives it.
    float pressScale = 1;

    // The tree.
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }  // not while the tree changes
    std::vector<Ref<Node>> ChildrenSnapshot() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* ChildAt(int index) const { return children.at(index).get(); }
    Node* AddChild(std::string childName);
    void SetParent(Node* newParent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsWithin(const Node* ancestor) const;  // true for the node itself
    std::string Path() const;

    // Names joined by "/", each anywhere below the one before; the shallowest match, active or not.
    Node* Find(std::string_view path) const;

    // A new node built from the template element that built this one, active if this one is. Changes made since then
    // are not copied. Without a parent it becomes a sibling.
    Node* Clone(Node* cloneParent = nullptr) const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Ends the subtree's callbacks and empties every Ref to it at once. Its memory lasts until the frame is over, and a
    // large subtree's over a few frames more.
    void Destroy();
    void DestroyAtFrameEnd();
    void DestroyChildren();
    Event<> destroyed;

    // Components. Those of the children and parents include the node's own and the inactive ones.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Visit([&](const Node& node) {
            if (T* match = node.Get<T>()) found.push_back(match);
        });
        return found;
    }
    void Visit(const std::function<void(Node&)>& visitor) const;  // this node, then its descendants

    // The rectangle. The anchors are fractions of the parent's rectangle; on an axis where they differ the node
    // stretches with its parent, and the size delta is what it has beyond the span between them.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Position() const { return position; }  // of the pivot, from the anchors
    Vec2 Size() const { return size; }
    Rect LocalRect() const { return {-size * pivot, size * (1.f - pivot)}; }
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return position + sizeDelta * (1.f - pivot); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction) { pivot = fraction; }
    void SetSizeDelta(Vec2 delta);
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetPosition(Vec2 fromAnchors) { position = fromAnchors; }
    void SetX(float x) { position.x = x; }
    void SetY(float y) { position.y = y; }
    void FillParent();

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 factors) { scale = factors; }
    void SetScale(float factor) { scale = Vec2(factor); }
    float Rotation() const { return rotation; }  // degrees, counter-clockwise
    void SetRotation(float degrees) { rotation = degrees; }

    // The pivot in the parent's local space, and in the world.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 point) { position += point - LocalPosition(); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 point);
    Affine ToParent() const;
    Affine ToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // These look at the ancestors too.
    bool IsShown() const;  // active, visible and not wholly transparent
    bool IsInteractable() const;

    // For a component whose preferred size has changed: lets the layout of this node and of its parent know.
    void NotifyContentChanged();

    static size_t LiveCount();

private:
    friend class Scenes;
    friend class TemplateBuilder;

    Component* Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    void RefreshSize();
    void NotifyChildrenChanged();
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect(); }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Blueprint> blueprint;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};
    Vec2 size{0};
    Vec2 scale{1};
    float rotation = 0;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isRoot = false;
    bool dying = false;
};
