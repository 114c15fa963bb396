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
    float fade = 1;   // what the two's ancestors give them of alpha, which changes while a screen or popup fades

    // In the same place and fade: neither moves, nor fades in or out with its screen.
    bool Same(const Overlap& other) const;
    std::string Describe() const;
};

// A label belongs to the button that it lies within, and two nodes that one layout group places side by side belong
// together, as do two labels of one text beside each other, the layers of one look. Where an opaque picture drawn
// between them hides the lower one, what is clipped away and the backdrop behind a popup take no part.
std::vector<Overlap> FindOverlaps(Node& root);

}  // namespace drive
