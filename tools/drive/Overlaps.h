// Texts drawn over each other: a label over another label, or over a button that it does not belong to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace drive {

struct Overlap {
    Ref<Node> label;
    Ref<Node> other;  // a label or a button
    Rect where;       // in canvas units

    bool Same(const Overlap& other) const;
    std::string Describe() const;
};

// A label belongs to the button that it lies within, and two nodes that one layout group places side by side belong
// together. Labels and buttons hidden under an opaque picture drawn later, those clipped away and the backdrop behind
// a popup take no part.
std::vector<Overlap> FindOverlaps(Node& root);

}  // namespace drive
