// The token of a listener, a timer or a routine. It ends with its owner or when cancelled; dropping it ends nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

class Subscription {
public:
    struct State {
        Lifetime owner;
        bool cancelled = false;

        bool Active() const { return !cancelled && owner.Alive(); }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool Active() const {
        const auto held = state.lock();
        return held && held->Active();
    }
    void Cancel() const {
        if (const auto held = state.lock()) held->cancelled = true;
    }

private:
    std::weak_ptr<State> state;
};

// Subscriptions that end together: on Clear, or with the list.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    Subscription Add(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> list;
};
