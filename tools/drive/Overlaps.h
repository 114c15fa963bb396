// Texts drawn over each other or hidden: a label over another label, over a button that it does not belong to, or over
// or under a picture of another thing on its screen (a name plate, a stage button, a figure, a bar).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace drive {

struct Overlap {
    Ref<Node> label;
    Ref<Node> other;  // a label, a button or a picture
    Rect where;       // in canvas units
    float fade = 1;   // what the two's ancestors give them of alpha, which changes while a screen or popup fades

    // In the same place and fade: neither moves, nor fades in or out with its screen.
    bool Same(const Overlap& other) const;
    std::string Describe() const;
};

// A label belongs to the button that it lies within, and two nodes that one layout group places side by side belong
// together, as do two labels of one text beside each other, the layers of one look. Where an opaque picture drawn
// between them hides the lower one, what is clipped away and the backdrop behind a popup take no part. A picture is a
// label's own when one holds the other or both are parts of one node, and a label lies on a picture drawn before it
// that takes it in whole; what a popup or the system's layer draws over the screen beneath is meant to lie there, as is
// what a layer that takes the pointer draws over the whole part of its screen that it shuts (a locked chapter's clouds
// over its stage buttons). What a list scrolls under the bars of its own screen counts only where the list can move it
// no further.
std::vector<Overlap> FindOverlaps(Node& root);

}  // namespace drive
