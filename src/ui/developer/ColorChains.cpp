/*
 * Splits a picture into chains once, in the constructor: from each cell not reached yet, a walk
 * steps to free neighbours of equal colour until it is stuck. The ids double as the visited marks
 * of these walks, so a cell ends up in exactly one chain. Later calls only read the result:
 * FindPath searches a chain for a route through its cells, and ToFrameData sorts the chains into
 * fixed cells and lines.
 */
#include "ui/developer/ColorChains.h"

#include <algorithm>

namespace {

constexpr int checkCount = 100000;  // visits allowed to the search from one start cell
constexpr size_t kShortestLine = 3;

}  // namespace

// The ids take their size from the picture, which works because picture is declared before ids and
// so is filled first.
ColorChains::ColorChains(Bitmap source) : picture(std::move(source)), ids(picture.Pixels().size()) {
    int id = 1;
    for (int cell = 0; cell < std::ssize(ids); ++cell) {
        if (ids[cell] != 0) continue;
        chains.push_back(Find(cell, id));
        // A lone cell hands its number back: id does not advance, so the next longer chain gets it
        // and the numbers have no gaps.
        if (chains.back().size() == 1) {
            ids[cell] = kSingle;
        } else {
            ++id;
        }
    }
}

int ColorChains::GetIndex(int index, Dir dir) const {
    // In the order of Dir, whose value is the index; Up is y + 1. In a picture 4 wide, cell 5 is
    // (1, 1) and Up leads to (1, 2), which is cell 9.
    constexpr Vec2i kSteps[] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    const Vec2i to = Vec2i(index % picture.Width(), index / picture.Width()) + kSteps[static_cast<int>(dir)];
    return picture.Contains(to.x, to.y) ? to.y * picture.Width() + to.x : -1;
}

std::vector<int> ColorChains::SurNodes(int cell) const {
    std::vector<int> neighbours;
    for (const Dir dir : {Dir::Left, Dir::Up, Dir::Down, Dir::Right}) {
        const int next = GetIndex(cell, dir);
        if (next >= 0 && picture.Pixels()[next] == picture.Pixels()[cell]) neighbours.push_back(next);
    }
    return neighbours;
}

ColorChains::Chain ColorChains::Find(int start, int id) {
    Chain chain{start};
    while (true) {
        ids[chain.back()] = id;
        const std::vector<int> neighbours = SurNodes(chain.back());
        const auto next = std::ranges::find_if(neighbours, [this](int cell) { return ids[cell] == 0; });
        // The walk does not turn back, so a branch it passed by is left at 0 and becomes a chain
        // of its own later.
        if (next == neighbours.end()) return chain;
        chain.push_back(*next);
    }
}

ColorChains::Chain ColorChains::FindPath(const Chain& chain) const {
    for (const int start : chain) {
        Chain order;
        // Starts again for each start cell, so a costly start does not use up the visits of the
        // next.
        int findcount = 0;
        if (FindSame(chain.size(), start, order, findcount)) return order;
    }
    return {};
}

// Depth-first search with order as the current path. A cell that leads nowhere is popped again, so
// the caller gets order back as it was. Once the visits are used up, no call goes deeper and the
// recursion unwinds.
bool ColorChains::FindSame(size_t length, int cell, Chain& order, int& findcount) const {
    order.push_back(cell);
    if (order.size() == length) return true;
    if (++findcount <= checkCount) {
        for (const int next : SurNodes(cell)) {
            // Two chains of one colour can touch; comparing ids keeps the path within its own.
            if (ids[next] != ids[cell] || std::ranges::find(order, next) != order.end()) continue;
            if (FindSame(length, next, order, findcount)) return true;
        }
    }
    order.pop_back();
    return false;
}

FrameData ColorChains::ToFrameData() const {
    FrameData frame;
    frame.width = static_cast<uint8_t>(picture.Width());
    frame.height = static_cast<uint8_t>(picture.Height());

    std::vector<Chain> singlesFirst = chains;
    std::ranges::stable_partition(singlesFirst, [](const Chain& chain) { return chain.size() == 1; });
    for (const Chain& chain : singlesFirst) {
        const auto [r, g, b, a] = picture.Pixels()[chain.front()];
        const RecordArray<int16_t> points(chain.begin(), chain.end());
        if (chain.size() < kShortestLine || a == 0) {
            frame.fixedData.push_back({{r, g, b, a}, points});
        } else {
            frame.lineDatas.push_back({{r, g, b, a}, points});
        }
    }
    return frame;
}
