// Callbacks and multicast events. Listeners may be added, cancelled or destroyed while an event is raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

using Action = std::function<void()>;

// Calls a callback that may be empty. It runs on a copy, so it may replace or destroy the original.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(std::forward<Args>(args)...);
}

// Wraps a callback so that it does nothing once its owner is gone; it may then capture `this`.
template <class Function>
auto WhileAlive(const Object* owner, Function function) {
    return [life = Object::LifetimeOf(owner), function = std::move(function)](auto&&... args) mutable
        requires std::invocable<Function&, decltype(args)...>
    {
        if (life.Alive()) function(std::forward<decltype(args)>(args)...);
    };
}

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // The listener ends with its owner (null: never). It may be a member of the owner, and may ignore the arguments.
    template <class Owner, class Function>
    Subscription Add(Owner owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Insert(owner, Adapt(std::bind_front(function, owner)));
        } else {
            return Insert(owner, Adapt(std::move(function)));
        }
    }

    // Replaces every listener, as a recycled cell does.
    template <class Owner, class Function>
    Subscription Set(Owner owner, Function function) {
        Clear();
        return Add(owner, std::move(function));
    }

    void Clear() {
        for (const auto& slot : slots) slot->cancelled = true;
        slots.clear();
    }

    // Calls those that were listening when it began and still are.
    void Raise(Args... args) const {
        for (const auto snapshot = slots; const auto& slot : snapshot) {
            if (slot->Active()) Guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot : Subscription::State {
        Listener listener;
    };

    template <class Function>
    static Listener Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    Subscription Insert(const Object* owner, Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->Active(); });
        slots.push_back(std::make_shared<Slot>(Slot{{Object::LifetimeOf(owner)}, std::move(listener)}));
        return Subscription(slots.back());
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

// A value that tells its listeners when they subscribe and whenever it changes.
template <class T>
class Observable {
public:
    Observable(T value = {}) : value(std::move(value)) {}

    const T& Get() const { return value; }
    void Set(T next) {
        if (next == value) return;
        value = std::move(next);
        changed.Raise(value);
    }
    Subscription Subscribe(const Object* owner, std::function<void(const T&)> listener) {
        listener(value);
        return changed.Add(owner, std::move(listener));
    }

private:
    T value;
    Event<const T&> changed;
};
