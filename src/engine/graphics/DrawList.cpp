#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace {

// How many batches back one may be taken, past those that it doesn't touch.
constexpr size_t kFurthestBack = 64;

bool DrawnAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.stencil == b.stencil &&
           a.hidden.Empty() && b.hidden.Empty();
}

}  // namespace

// Blending makes each pixel of the order in which the batches reach it; a batch taken back past others that touch
// none of its pixels leaves every pixel's order as it was.
void DrawList::JoinBatches() {
    struct Joined {
        std::vector<size_t> members;  // batches, in their order
        std::vector<Rect> touched;    // by each of them
    };
    std::vector<Joined> joined;
    std::vector<size_t> firstIndices;
    size_t firstIndex = 0;
    bool taken = false;
    for (size_t batch = 0; batch < batches.size(); ++batch) {
        firstIndices.push_back(firstIndex);
        firstIndex += batches[batch].indexCount;
        const Rect touched = batches[batch].Touched();
        Joined* into = nullptr;
        for (size_t back = 0; back < std::min(joined.size(), kFurthestBack); ++back) {
            Joined& before = joined[joined.size() - 1 - back];
            if (DrawnAlike(batches[before.members.front()], batches[batch])) {
                into = &before;
                break;
            }
            if (std::ranges::any_of(before.touched, [&](const Rect& other) { return other.Overlaps(touched); })) break;
        }
        if (!into) {
            into = &joined.emplace_back();
        } else {
            taken = taken || into != &joined.back();
        }
        into->members.push_back(batch);
        into->touched.push_back(touched);
    }
    if (!taken) return;

    std::vector<Batch> joinedBatches;
    std::vector<uint32_t> joinedIndices;
    joinedBatches.reserve(joined.size());
    joinedIndices.reserve(indices.size());
    for (const Joined& group : joined) {
        Batch& into = joinedBatches.emplace_back(batches[group.members.front()]);
        into.indexCount = 0;
        for (const size_t member : group.members) {
            const Batch& batch = batches[member];
            const auto first = indices.begin() + static_cast<std::ptrdiff_t>(firstIndices[member]);
            joinedIndices.insert(joinedIndices.end(), first, first + batch.indexCount);
            into.bounds = into.bounds.Union(batch.bounds);
            into.indexCount += batch.indexCount;
        }
    }
    batches = std::move(joinedBatches);
    indices = std::move(joinedIndices);
}
