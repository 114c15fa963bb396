// Lifetimes: what lets callbacks, routines and handles outlive the thing they point at without harm. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

// Tells whether an object still lives. The default one belongs to no object and never ends.
class Lifetime {
public:
    bool Alive() const { return !stage || *stage == Stage::Alive; }
    bool Freed() const { return stage && *stage == Stage::Freed; }

private:
    friend class Object;
    enum class Stage { Alive, Destroyed, Freed };
    std::shared_ptr<Stage> stage;
};

// Anything that can own subscriptions, timers and routines, or be held by a Ref. Plain classes may derive from it too.
class Object {
public:
    Object() { life.stage = std::make_shared<Lifetime::Stage>(Lifetime::Stage::Alive); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life.stage = Lifetime::Stage::Freed; }

    bool Alive() const { return life.Alive(); }

    // A null owner stands for the whole run.
    static Lifetime LifetimeOf(const Object* owner) { return owner ? owner->life : Lifetime(); }

protected:
    void EndLife() { *life.stage = Lifetime::Stage::Destroyed; }

private:
    Lifetime life;
};

[[noreturn]] void ThrowGone(const char* what);

// A weak, checked handle: it reads as null once the object is destroyed, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), life(Object::LifetimeOf(object)) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.Alive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowGone(typeid(T*).name());
        return object;
    }

private:
    T* object = nullptr;
    Lifetime life;
};
