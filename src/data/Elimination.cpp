/*
 * Finds lines that logic alone cannot settle. RouteFinder first lists every candidate route of
 * each line by depth-first search. Eliminate then repeats rounds in which FindOwners assigns cells
 * to lines and routes that contradict the owners are dropped, until a round drops nothing. A line
 * and its routes share the same index throughout.
 */
#include "data/Elimination.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Route = std::vector<int>;  // the cells between a line's ends

constexpr int kNobody = -1;
constexpr int kSeveral = -2;

class RouteFinder {
public:
    // Opens only the cells between line ends. Ends and fixed cells stay closed, so no route can
    // pass through them.
    explicit RouteFinder(const FrameData& picture) : width(picture.width), isOpen(picture.width * picture.height) {
        for (const LineData& line : picture.lineDatas) {
            for (size_t i = 1; i + 1 < line.linePoints.size(); ++i) isOpen[line.linePoints[i]] = true;
        }
    }

    std::vector<Route> RoutesOf(const LineData& line) {
        routes.clear();
        goal = line.linePoints.back();
        Walk(line.linePoints.front(), static_cast<int>(line.linePoints.size()) - 1);
        return routes;
    }

private:
    int Distance(int a, int b) const { return std::abs(a % width - b % width) + std::abs(a / width - b / width); }

    void Walk(int cell, int stepsLeft) {
        // Cuts off a branch that can no longer reach the goal in time. With one step left it also
        // proves that the goal is adjacent, so the route is complete.
        if (Distance(cell, goal) > stepsLeft) return;
        if (stepsLeft == 1) return routes.push_back(route);
        for (const int next : {cell - 1, cell + 1, cell - width, cell + width}) {
            // The distance test stops steps that wrap around the grid's edge: at width 5, cells 4
            // and 5 have consecutive indices but lie 5 steps apart.
            if (next < 0 || next >= std::ssize(isOpen) || !isOpen[next] || Distance(cell, next) != 1) continue;
            // Closed while it is on the route, so that the route cannot cross itself, and reopened
            // afterwards for the other branches.
            isOpen[next] = false;
            route.push_back(next);
            Walk(next, stepsLeft - 1);
            route.pop_back();
            isOpen[next] = true;
        }
    }

    int width;
    std::vector<char> isOpen;
    int goal = 0;
    Route route;
    std::vector<Route> routes;
};

bool Passes(const Route& route, int cell) {
    return std::ranges::find(route, cell) != route.end();
}

// By cell: the line that must have it, or a negative number.
std::vector<int> FindOwners(const std::vector<std::vector<Route>>& routesByLine, int cellCount) {
    std::vector<int> owners(cellCount, kNobody);
    for (int line = 0; line < std::ssize(routesByLine); ++line) {
        for (const Route& route : routesByLine[line]) {
            for (const int cell : route)
                owners[cell] = owners[cell] == kNobody || owners[cell] == line ? line : kSeveral;
        }
    }
    // Must follow the first pass, because it overrides kSeveral: a cell on all routes of one line
    // is settled even if other lines could reach it. Checking the first route's cells is enough,
    // since a shared cell is on that one too.
    for (int line = 0; line < std::ssize(routesByLine); ++line) {
        const std::vector<Route>& routes = routesByLine[line];
        for (const int cell : routes.front()) {
            if (std::ranges::all_of(routes, [&](const Route& route) { return Passes(route, cell); }))
                owners[cell] = line;
        }
    }
    return owners;
}

// Drops the routes that take another line's cell or miss one of their own. False when there were none.
bool Eliminate(std::vector<std::vector<Route>>& routesByLine, int cellCount) {
    const std::vector<int> owners = FindOwners(routesByLine, cellCount);
    std::vector<int> ownedCounts(routesByLine.size());
    for (const int owner : owners) {
        if (owner >= 0) ++ownedCounts[owner];
    }
    size_t dropped = 0;
    for (int line = 0; line < std::ssize(routesByLine); ++line) {
        const auto isOwn = [&](int cell) { return owners[cell] == line; };
        const auto isTaken = [&](int cell) { return owners[cell] >= 0 && !isOwn(cell); };
        dropped += std::erase_if(routesByLine[line], [&](const Route& route) {
            return std::ranges::any_of(route, isTaken) || std::ranges::count_if(route, isOwn) < ownedCounts[line];
        });
    }
    return dropped > 0;
}

}  // namespace

std::optional<int> FindAmbiguousLine(const FrameData& picture) {
    RouteFinder finder(picture);
    std::vector<std::vector<Route>> routesByLine;
    for (const LineData& line : picture.lineDatas) routesByLine.push_back(finder.RoutesOf(line));
    // Ends because each further round needs at least one dropped route, and the routes are finite.
    while (Eliminate(routesByLine, picture.width * picture.height)) {
    }

    for (int line = 0; line < std::ssize(routesByLine); ++line) {
        if (routesByLine[line].size() > 1) return line;
    }
    return std::nullopt;
}
