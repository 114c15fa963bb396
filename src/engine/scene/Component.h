// A behaviour on a node. Its hooks run in this order; within a subtree, children come before their parents.
//
//   Configure   reads its attributes from the template element
//   OnBind      looks up what else it needs below its node, still outside the tree; may throw to fail the load
//   OnLoad      the whole template is built and its Child members are bound, active or not
//   OnCreate    once, when the node first becomes active in the tree
//   OnEnable    whenever it starts to run: enabled, on a node that is active in the tree
//   OnStart     once, before its first OnUpdate
//   OnUpdate, OnLateUpdate   every frame while it runs
//   OnDisable   whenever it stops running
//   OnDestroy   once, if it was created
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

class Attributes;
class Binding;
class Graphic;

class Component : public Object {
public:
    Node* node = nullptr;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool Running() const { return running; }

    // Starts a routine that also stops when the node is deactivated. On an inactive node nothing starts.
    Subscription Start(Routine routine);
    void StopAllRoutines() { routines.Clear(); }

    // Shorthands for the node's operations.
    void SetActive(bool active) { node->SetActive(active); }
    bool ActiveSelf() const { return node->ActiveSelf(); }
    void SetScale(float factor) { node->SetScale(factor); }

    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    virtual void Configure(Attributes&) {}
    virtual void OnBind() {}
    virtual void OnLoad() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For layout; these come whether or not the component runs, and must not change the tree.
    virtual void OnSizeChanged() {}
    virtual void OnContentChanged() {}   // a component of this node prefers another size
    virtual void OnChildrenChanged() {}  // one came, went, moved in the order, was switched, or changed size or content

private:
    friend class Binding;
    friend class Node;
    friend class Scenes;
    friend class TemplateBuilder;

    // A component that overrides neither is dropped from the frame loop after its first turn.
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    void CreateIfActive();
    void RefreshRunning();

    std::vector<Binding*> bindings;
    Subscriptions routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

// A copy of the component's node, as Node::Clone makes it.
template <class T>
T* Clone(const T* component, Node* parent = nullptr) {
    return component->node->Clone(parent)->template Get<T>();
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(const char* element, ComponentFactory factory);

// Written once in a component's source file, makes its class name an element of the templates.
#define REGISTER_COMPONENT(Type)                          \
    [[maybe_unused]] static const bool registered##Type = \
        RegisterComponent(#Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })
