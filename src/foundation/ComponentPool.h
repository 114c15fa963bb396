#pragma once

#include <algorithm>
#include <concepts>
#include <list>
#include <utility>

#include "engine/scene/Component.h"

// Reusable clones of one component's node. A clone is free while its node is inactive; the free ones stand at the
// front of the list. A new clone is as active as the original.
template <class T>
class ComponentPool {
public:
    explicit ComponentPool(T* copy = nullptr) : copy(copy) {}

    // Placed at the parent's origin, and with `changScale` at its natural size.
    T* GetObject(Node* parent, bool changScale) {
        T* reused = TakeFree();
        T* object = reused ? reused : AddClone(parent);
        if (reused) object->node->SetParent(parent);
        if (changScale) object->node->SetScale(1);
        object->node->SetLocalPosition(Vec2(0));
        if (reused) object->node->SetActive(true);
        return object;
    }

    // Only a new clone is placed and set up, say with its material; a reused one stays as it was.
    template <std::invocable<T&> SetUp>
    T* GetObject(Node* parent, SetUp setUp) {
        if (T* reused = TakeFree()) {
            reused->node->SetActive(true);
            return reused;
        }
        T* clone = GetObject(parent, true);
        setUp(*clone);
        return clone;
    }

    // Neither placed nor activated.
    T* GetObject() {
        T* reused = TakeFree();
        return reused ? reused : AddClone(nullptr);
    }

    // Takes an object back, also one that came from elsewhere.
    void RestoreComponent(T* component) {
        if (!component || !component->Alive()) return;
        component->node->SetActive(false);
        if (const auto entry = std::ranges::find(pool, component, &Ref<T>::Get); entry != pool.end()) pool.erase(entry);
        pool.emplace_front(component);
    }

    // Takes every object back when `disable` is set, and otherwise destroys them all.
    void SetDestroyAll(bool disable) {
        for (const Ref<T>& object : disable ? pool : std::exchange(pool, {})) {
            if (!object) continue;
            if (disable) {
                object->node->SetActive(false);
            } else {
                object->node->Destroy();
            }
        }
    }

private:
    T* TakeFree() {
        while (!pool.empty() && !pool.front()) pool.pop_front();
        if (pool.empty() || pool.front()->node->ActiveSelf()) return nullptr;
        pool.splice(pool.end(), pool, pool.begin());
        return pool.back();
    }

    T* AddClone(Node* parent) { return pool.emplace_back(Clone(&*copy, parent)); }

    std::list<Ref<T>> pool;
    Ref<T> copy;
};
