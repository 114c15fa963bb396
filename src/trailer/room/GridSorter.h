// Gives the objects of a room their draw order from their footprints; a higher order is drawn in front.
#pragma once

#include <vector>

#include "data/FurniturePosition.h"

class ISortGridObject {
public:
    virtual Vec2i Origin() const = 0;
    virtual Vec2i Size() const = 0;
    virtual AreaType PlaceArea() const = 0;
    virtual void SetOrder(int order) = 0;

protected:
    ~ISortGridObject() = default;
};

class GridSorter {
public:
    using Objects = std::vector<ISortGridObject*>;

    // What stands on the floor, the rugs and what hangs on the walls are each numbered on their own.
    static void AllSortObject(const Objects& objects, int sortStart, int sortValue);
    // The hindmost gets sortStart + sortOffset.
    static void AllSort(Objects objects, int sortStart, int sortOffset);
    // Gives one object its place in a list that has the front-most first, and numbers that list anew.
    static void Sort(Objects& sortedList, ISortGridObject& object, int sortStart, int sortOffset);
    static void SortObject(Objects& sortedList, ISortGridObject& object) { Sort(sortedList, object, 0, 0); }
    // Whether the first is in front. This is not transitive, so it can't serve an ordinary sort.
    static bool SortCompare(const ISortGridObject& placeObj, const ISortGridObject& sortedObj);
};
