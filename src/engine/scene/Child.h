// Members of a component that the template binds to its descendants by name:
//
//     Child<Button> btnClaim{this, "btnClaim"};    // a missing child fails the load, with file and line
//     OptionalChild<Node> badge{this, "badge"};    // null when the template has none
//     Children<Image> stars{this, "star"};         // every descendant of that name, in tree order
//
// The name is a path as Node::Find takes it; "." is the component's own node. An attribute named like the member, as in
// btnClaim="bar/btnOk", replaces the path, and may name any node of the template. T is Node or a component, and must be
// complete where the owner's constructor is compiled.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    enum class Count { One, Optional, Many };
    using Select = void* (*)(Node&);
    struct Target {
        void* object;
        Lifetime life;
    };

    Binding(Component* owner, const char* name, Count count, Select select) : name(name), count(count), select(select) {
        owner->bindings.push_back(this);
    }

    template <class T>
    static void* SelectFrom(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.Get<T>();
        }
    }

    // A destroyed child stays usable for the rest of the frame, so that a screen may close itself and finish its
    // handler.
    void* At(size_t index) const;

    std::vector<Target> targets;

private:
    friend class TemplateBuilder;
    const char* name;
    Count count;
    Select select;
};

template <class T>
class Child : public Binding {
public:
    Child(Component* owner, const char* name) : Child(owner, name, Count::One) {}

    T* Get() const { return !targets.empty() && !targets[0].life.Gone() ? operator->() : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(At(0)); }
    T& operator*() const { return *operator->(); }

protected:
    Child(Component* owner, const char* name, Count count) : Binding(owner, name, count, SelectFrom<T>) {}
};

template <class T>
class OptionalChild : public Child<T> {
public:
    OptionalChild(Component* owner, const char* name) : Child<T>(owner, name, Binding::Count::Optional) {}
};

template <class T>
class Children : public Binding {
public:
    Children(Component* owner, const char* name) : Binding(owner, name, Count::Many, SelectFrom<T>) {}

    struct Iterator {
        const Children* list;
        int index;

        T* operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    int size() const { return static_cast<int>(targets.size()); }
    T* operator[](int index) const { return static_cast<T*>(At(index)); }  // throws outside the list
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
};
