// Lifetimes: what lets callbacks, routines and handles outlive the thing they point at without harm. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>

// Tells whether an object still lives. The default one belongs to no object and never ends.
class Lifetime {
public:
    bool Alive() const { return !state || state->stage == Stage::Alive; }
    // Freed, or destroyed in an earlier frame: what is left of it waits to be freed, and is no longer to be used.
    bool Gone() const;

private:
    friend class Object;
    enum class Stage { Alive, Destroyed, Freed };
    struct State {
        Stage stage = Stage::Alive;
        int64_t destroyedInFrame = 0;
    };
    std::shared_ptr<State> state;
};

// Anything that can own subscriptions, timers and routines, or be held by a Ref. Plain classes may derive from it too.
class Object {
public:
    Object() { life.state = std::make_shared<Lifetime::State>(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life.state->stage = Lifetime::Stage::Freed; }

    bool Alive() const { return life.Alive(); }

    // A null owner stands for the whole run.
    static Lifetime LifetimeOf(const Object* owner) { return owner ? owner->life : Lifetime(); }

    // For the end of each frame: what was destroyed in it is gone from then on.
    static void EndFrame() { ++framesEnded; }

protected:
    void EndLife() { *life.state = {Lifetime::Stage::Destroyed, framesEnded}; }

private:
    friend class Lifetime;
    static inline int64_t framesEnded = 0;
    Lifetime life;
};

inline bool Lifetime::Gone() const {
    if (!state) return false;
    return state->stage == Stage::Freed ||
           (state->stage == Stage::Destroyed && state->destroyedInFrame < Object::framesEnded);
}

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
