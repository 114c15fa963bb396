#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

// A stack of at most so many reusable values, which are usually handles.
template <class T>
class SimpleObjPool {
public:
    explicit SimpleObjPool(int max, std::function<void(T&)> actionOnReset = {}, std::function<T()> ctor = {})
        : m_ctor(std::move(ctor)), m_OnRecycle(std::move(actionOnReset)), m_Size(max) {}

    T Get() {
        ++m_UsedCount;
        if (m_Stack.empty()) return m_ctor ? m_ctor() : T();
        T item = std::move(m_Stack.back());
        m_Stack.pop_back();
        return item;
    }

    // The item is reset, and dropped when the stack is full.
    void Recycle(T item) {
        if (m_OnRecycle) m_OnRecycle(item);
        if (std::ssize(m_Stack) < m_Size) m_Stack.push_back(std::move(item));
        --m_UsedCount;
    }

    // The stack never outgrows its size, so there is nothing to purge.
    void Purge() {}

    std::string ToString() const {
        return fmt::format("SimpleObjPool: item=[{0}], inUse=[{1}], restInPool=[{2}/{3}] ", typeid(T).name(),
                           m_UsedCount, m_Stack.size(), m_Size);
    }

private:
    std::vector<T> m_Stack;
    std::function<T()> m_ctor;
    std::function<void(T&)> m_OnRecycle;
    int m_Size;
    int m_UsedCount = 0;
};
