// Groups a picture's cells into chains: greedy walks over neighbours of equal colour. A cell is y * width + x.
#pragma once

#include <vector>

#include "data/FrameData.h"
#include "engine/graphics/Bitmap.h"

class ColorChains {
public:
    enum class Dir { Left, Up, Down, Right };
    using Chain = std::vector<int>;  // in the order of its walk

    static constexpr int kSingle = -1;

    explicit ColorChains(Bitmap picture);

    const Bitmap& Picture() const { return picture; }
    // Those of one cell too, in the order in which they were found.
    const std::vector<Chain>& Chains() const { return chains; }
    // Chains of two cells or more are numbered from 1.
    int IdOf(int cell) const { return ids[cell]; }

    // A path through all of a chain's cells; empty when the search gives up on every start cell.
    Chain FindPath(const Chain& chain) const;

    // Chains too short to be drawn, and clear ones, become fixed cells.
    FrameData ToFrameData() const;

private:
    int GetIndex(int index, Dir dir) const;  // -1 beyond the edge
    std::vector<int> SurNodes(int cell) const;
    Chain Find(int start, int id);
    bool FindSame(size_t length, int cell, Chain& order, int& findcount) const;

    Bitmap picture;
    std::vector<int> ids;  // 0 until a walk reaches the cell
    std::vector<Chain> chains;
};
