#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <utility>

// What a Factory makes: it is told when it is handed out and when it is handed back.
class FactoryItem {
public:
    virtual ~FactoryItem() = default;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
};

// A pool of plain objects that reuses the one which has waited longest.
template <class T>
class Factory {
public:
    std::shared_ptr<T> GetItem() {
        static_assert(std::derived_from<T, FactoryItem>);
        if (pool.empty()) pool.push_back(std::make_shared<T>());
        auto item = std::move(pool.front());
        pool.pop_front();
        item->OnEnable();
        return item;
    }

    void ReturnItem(std::shared_ptr<T> item) {
        item->OnDisable();
        pool.push_back(std::move(item));
    }

    // Releases the items that wait for reuse.
    void Clear() { pool.clear(); }

private:
    std::deque<std::shared_ptr<T>> pool;
};
