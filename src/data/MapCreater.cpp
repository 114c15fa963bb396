/*
 * Cuts a colour grid into lines, each a path of neighbouring cells of one colour, and into fixed
 * cells that belong to no line. MakeFrameData hands the grid to a Cutting, which links the cells,
 * measures the connected areas and walks them in three passes. First come areas that a single walk
 * covers, then the longest walk of each other area, then whatever cells are left. A node's id
 * carries the state between the passes: only kFree cells can be walked, so the order of the passes
 * decides the order of the lines.
 */
#include "data/MapCreater.h"

#include <algorithm>
#include <map>
#include <span>
#include <stdexcept>

#include "engine/core/Random.h"

namespace {

using enum MapCreater::Dir;
using Node = MapCreater::Node;
using Pattern = MapCreater::Pattern;
using Walk = std::vector<Node*>;

constexpr Pattern pattern1{Down, Left, Up, Right};
constexpr Pattern pattern2{Down, Right, Up, Left};
constexpr Pattern pattern3{Right, Down, Up, Left};
constexpr Pattern pattern4{Left, Up, Down, Right};
constexpr Pattern pattern5{Right, Up, Down, Left};
constexpr Pattern pattern6{Left, Down, Up, Right};

// A repeated pattern gets more of the steps: pattern3 stands three times among the ten of the
// second list.
const std::array<std::vector<Pattern>, MapCreater::kRandomPatterns> patternList{{
    {pattern1, pattern2, pattern3, pattern4, pattern5, pattern6},
    {pattern4, pattern2, pattern1, pattern3, pattern6, pattern5, pattern3, pattern3, pattern6, pattern2},
    {pattern2, pattern2, pattern1, pattern6},
    {pattern5, pattern4, pattern3, pattern1},
}};

constexpr size_t kRandomListLength = 12;
constexpr size_t fixMinCount = 2;  // so few cells are no line
// Indexed by Dir, so the order must follow that enum.
constexpr std::array<Coordinate, Max> kSteps{{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}};

bool IsSameClass(EdtColor a, EdtColor b) {
    return a == b || (a.a == 0 && b.a == 0);
}

size_t DivideRoundingUp(size_t dividend, size_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

// The longest walk so far of each area that no walk has covered. The order of its slots becomes the order of those
// lines: a new area takes the slot that was freed last, else one at the end.
class PendingWalks {
public:
    // On a tie the earlier walk stays. A new area's slot is empty, so its first walk is kept.
    void KeepIfLonger(int area, Walk walk) {
        const auto [entry, isNew] = slotOfArea.try_emplace(area);
        if (isNew) entry->second = TakeSlot();
        if (Walk& kept = slots[entry->second]; walk.size() > kept.size()) kept = std::move(walk);
    }

    void Remove(int area) {
        const auto entry = slotOfArea.extract(area);
        if (!entry) return;
        slots[entry.mapped()].clear();
        freeSlots.push_back(entry.mapped());
    }

    // A free slot is empty.
    const std::vector<Walk>& Slots() const { return slots; }

private:
    // With areas 1 and 2 in slots 0 and 1, covering area 1 frees slot 0; area 3 then takes it, and
    // its lines come before those of area 2.
    size_t TakeSlot() {
        if (freeSlots.empty()) {
            slots.emplace_back();
            return slots.size() - 1;
        }
        const size_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }

    std::vector<Walk> slots;
    std::vector<size_t> freeSlots;
    std::map<int, size_t> slotOfArea;
};

// The cutting of one grid. Every pass visits the nodes by ascending cell index.
class Cutting {
public:
    Cutting(const std::vector<Pattern>& patterns, size_t limitCount, const MapCreater::NodeCall& findCall)
        : patterns(patterns), limitCount(limitCount), findCall(findCall) {}

    FrameData Analysis(const ColorGrid& colors) {
        picture.width = static_cast<uint8_t>(colors.width);
        picture.height = static_cast<uint8_t>(colors.height);
        SetNode(colors);
        FindColorAreaAll();

        PendingWalks pending;
        for (Node& node : nodes) {
            if (node.id == Node::kFree) TryToCoverArea(node, pending);
        }
        for (const Walk& walk : pending.Slots()) {
            if (!walk.empty()) MakeLines(walk);
        }
        for (Node& node : nodes) {
            if (node.id != Node::kFree) continue;
            // There are no second tries here: each walk is final, and one of one or two cells
            // becomes fixed.
            const Walk walk = FindColorArea(node);
            walk.size() > fixMinCount ? MakeLines(walk) : ConverFixedData(walk);
        }
        return std::move(picture);
    }

private:
    void SetNode(const ColorGrid& colors) {
        // The vector gets its full size first, because surNodes points into it and a later
        // reallocation would leave those pointers dangling.
        nodes.resize(colors.cells.size());
        for (int index = 0; Node & node : nodes) {
            node.color = colors.cells[index];
            node.coordinate = Coordinate::FromPoint(index++, colors.width);
            for (const auto dir : {Left, Up, Down, Right}) {
                const Coordinate next = node.coordinate + kSteps[dir];
                const bool isInside = next.x >= 0 && next.x < colors.width && next.y >= 0 && next.y < colors.height;
                if (isInside && IsSameClass(node.color, colors.At(next.x, next.y))) {
                    node.surNodes[dir] = &nodes[next.GetPoint(colors.width)];
                }
            }
        }
    }

    // Floods each area from its lowest cell, with the growing vector as the queue. Uids start at
    // 1, as 0 marks a cell not yet reached.
    void FindColorAreaAll() {
        int areaCount = 0;
        std::vector<Node*> area;
        for (Node& start : nodes) {
            if (start.colorUID != 0) continue;
            start.colorUID = ++areaCount;
            area = {&start};
            for (size_t i = 0; i < area.size(); ++i) {
                for (Node* neighbour : area[i]->surNodes) {
                    if (!neighbour || neighbour->colorUID != 0) continue;
                    neighbour->colorUID = areaCount;
                    area.push_back(neighbour);
                }
            }
            // Every cell learns the size of its area, by which TryToCoverArea tells whether a walk
            // was complete.
            for (Node* node : area) node->neighborAllColor = static_cast<int>(area.size());
        }
    }

    // Each call uses up one pattern, even when the walk is stuck, and takes the first free
    // neighbour in its order. The counter runs on between walks, so another try at an area may
    // turn differently.
    Node* NextOfWalk(const Node& node) {
        for (const auto dir : patterns[patternCount++ % patterns.size()]) {
            if (Node* next = node.surNodes[dir]; next && next->id == Node::kFree) return next;
        }
        return nullptr;
    }

    // Walks over free cells until it is stuck.
    Walk FindColorArea(Node& start) {
        Walk walk;
        for (Node* node = &start; node; node = NextOfWalk(*node)) {
            // This provisional id only keeps the walk from crossing itself; findCall therefore
            // also sees cells of walks that are later given up.
            node->id = NextLineId();
            walk.push_back(node);
            if (findCall) findCall(*node);
        }
        return walk;
    }

    // A failed walk frees its cells again, so Analysis tries the area anew from its next cell
    // until one walk covers it or the starts run out. Transparent and tiny areas become fixed at
    // once.
    void TryToCoverArea(Node& start, PendingWalks& pending) {
        Walk walk = FindColorArea(start);
        const size_t areaSize = start.neighborAllColor;
        if (start.color.a == 0 || areaSize <= fixMinCount) {
            ConverFixedData(walk);
        } else if (walk.size() == areaSize) {
            pending.Remove(start.colorUID);
            MakeLines(walk);
        } else {
            // Must precede the move, which hands the walk's nodes over.
            for (Node* node : walk) node->id = Node::kFree;
            pending.KeepIfLonger(start.colorUID, std::move(walk));
        }
    }

    // One line, or when the walk is too long, as few as will do and of even length.
    void MakeLines(std::span<Node* const> walk) {
        if (walk.size() <= limitCount) return ConverLineData(walk);

        // With a limit of 4, a walk of 10 needs three pieces of 4 at most: it gives lines of 4 and
        // 4, and the last 2 cells become fixed.
        const size_t lineLength = DivideRoundingUp(walk.size(), DivideRoundingUp(walk.size(), limitCount));
        while (walk.size() > fixMinCount) {
            const size_t taken = std::min(lineLength, walk.size());
            ConverLineData(walk.first(taken));
            walk = walk.subspan(taken);
        }
        if (!walk.empty()) ConverFixedData(walk);
    }

    void ConverLineData(std::span<Node* const> walk) {
        // Numbered before the push, since NextLineId reads the picture's count and the whole line
        // must share one id.
        for (Node* node : walk) node->id = NextLineId();
        picture.lineDatas.push_back({walk.front()->color, CellIndexes(walk)});
    }

    // Reports its cells to findCall a second time, now as fixed; cells that end in a line get no
    // such second call.
    void ConverFixedData(std::span<Node* const> walk) {
        for (Node* node : walk) {
            node->id = Node::kFixed;
            if (findCall) findCall(*node);
        }
        picture.fixedData.push_back({walk.front()->color, CellIndexes(walk)});
    }

    RecordArray<int16_t> CellIndexes(std::span<Node* const> walk) const {
        RecordArray<int16_t> cells;
        for (const Node* node : walk) cells.push_back(node->coordinate.GetPoint(picture.width));
        return cells;
    }

    int NextLineId() const { return picture.AllLineCount() + 1; }

    const std::vector<Pattern>& patterns;
    const size_t limitCount;
    const MapCreater::NodeCall& findCall;

    std::vector<Node> nodes;
    size_t patternCount = 0;  // counts the cells of discarded walks too
    FrameData picture;
};

}  // namespace

MapCreater::MapCreater(int patternSelect) {
    if (patternSelect >= kRandomPatterns) {
        RandomPattern();
    } else {
        // A negative selection counts as 0.
        selectPatterns = patternList[std::max(patternSelect, 0)];
    }
}

// Draws from the six distinct patterns, repeats allowed. The draw is made at construction, so
// every MakeFrameData of this object uses the same list.
void MapCreater::RandomPattern() {
    selectPatterns.resize(kRandomListLength);
    for (Pattern& pattern : selectPatterns) pattern = Random::Pick(patternList.front());
}

FrameData MapCreater::MakeFrameData(const ColorGrid& colors, int limitCount, const NodeCall& FindCall) const {
    // The sides are stored as uint8_t and the cell indexes as int16_t, which larger grids could
    // overflow.
    if (colors.width > kMaxSide || colors.height > kMaxSide)
        throw std::invalid_argument("the grid is too large to cut");
    // A limit of 0 would make MakeLines divide by zero, and a negative one would turn into a huge
    // size_t.
    if (limitCount < 1) throw std::invalid_argument("a line needs a cell");
    return Cutting(selectPatterns, limitCount, FindCall).Analysis(colors);
}
