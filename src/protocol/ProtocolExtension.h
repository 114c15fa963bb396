#pragma once

#include <algorithm>

#include "protocol/Protocol.h"

// Searching and sorting of repeated fields.
class ProtocolExtension {
public:
    // The first element that satisfies the predicate, or null.
    template <class T, class Predicate>
    static const T* Find(const Repeated<T>& field, Predicate predicate) {
        const int index = FindIndex(field, predicate);
        return index < 0 ? nullptr : &field[index];
    }

    // Its index, or -1.
    template <class T, class Predicate>
    static int FindIndex(const Repeated<T>& field, Predicate predicate) {
        const auto found = std::find_if(field.begin(), field.end(), predicate);
        return found == field.end() ? -1 : static_cast<int>(found - field.begin());
    }

    // Equal elements keep their order.
    template <class T, class Less>
    static void Sort(Repeated<T>& field, Less less) {
        std::stable_sort(field.pointer_begin(), field.pointer_end(),
                         [&](const T* a, const T* b) { return less(*a, *b); });
    }
};
