/*
 * Gives objects draw orders so that nearer ones cover those behind. Lists run from front to back:
 * an object is inserted before the first one it stands in front of, and then the whole list is
 * numbered downwards.
 */
#include "trailer/room/GridSorter.h"

#include <algorithm>

#include "data/trailer/TrailerUtility.h"

namespace {

int Nearness(const ISortGridObject* object) {
    return object->Origin().x + object->Origin().y;
}

bool Overlap(const ISortGridObject& a, const ISortGridObject& b, int axis) {
    // An object covers the tiles from origin - size + 1 to origin. Origin 5 with size 2 covers 4
    // and 5, and does not overlap origin 3.
    return a.Origin()[axis] > b.Origin()[axis] - b.Size()[axis] && b.Origin()[axis] > a.Origin()[axis] - a.Size()[axis];
}

void Insert(GridSorter::Objects& sortedList, ISortGridObject& object) {
    const auto isBehind = [&](const ISortGridObject* sorted) { return GridSorter::SortCompare(object, *sorted); };
    sortedList.insert(std::ranges::find_if(sortedList, isBehind), &object);
}

void Order(const GridSorter::Objects& sortedList, int orderStart, int orderOffset) {
    // Three objects with start 0 and offset 10 get 30, 20 and 10; the start itself stays unused.
    int order = orderStart + orderOffset * static_cast<int>(sortedList.size());
    for (ISortGridObject* object : sortedList) {
        object->SetOrder(order);
        order -= orderOffset;
    }
}

}  // namespace

void GridSorter::AllSortObject(const Objects& objects, int sortStart, int sortValue) {
    Objects floorList;
    Objects bottomFloorList;
    Objects wallList;
    for (ISortGridObject* object : objects) {
        if (TrailerUtility::IsWall(object->PlaceArea())) {
            wallList.push_back(object);
        } else {
            (object->PlaceArea() == AreaType::FloorBottom ? bottomFloorList : floorList).push_back(object);
        }
    }
    // Each group is numbered from the same start, so orders may repeat between groups.
    for (const Objects& group : {floorList, bottomFloorList, wallList}) AllSort(group, sortStart, sortValue);
}

void GridSorter::AllSort(Objects objects, int sortStart, int sortOffset) {
    std::ranges::stable_sort(objects, std::greater(), Nearness);
    Objects sortedList;
    for (ISortGridObject* object : objects) Insert(sortedList, *object);
    Order(sortedList, sortStart, sortOffset);
}

void GridSorter::Sort(Objects& sortedList, ISortGridObject& object, int sortStart, int sortOffset) {
    // A moved object is taken out first, or it would be listed twice.
    std::erase(sortedList, &object);
    Insert(sortedList, object);
    Order(sortedList, sortStart, sortOffset);
}

bool GridSorter::SortCompare(const ISortGridObject& placeObj, const ISortGridObject& sortedObj) {
    // Sharing columns makes y decide, even against the sum: (4, 3) of size 1 by 1 is in front of
    // (6, 2) of size 3 by 1, although 7 is less than 8.
    if (Overlap(placeObj, sortedObj, 0)) return placeObj.Origin().y > sortedObj.Origin().y;
    if (Overlap(placeObj, sortedObj, 1)) return placeObj.Origin().x > sortedObj.Origin().x;
    return Nearness(&placeObj) > Nearness(&sortedObj);
}
