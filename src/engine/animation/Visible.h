// Whether a change of a node's place, turn or scale moves what it shows by a whole point of the desktop: a pixel of the
// window, or as many as the desktop's scale makes one (Renderer::PixelsPerPoint). Looping motion takes a smaller step
// only once its steps add up to one: a slow drift or sway then changes the picture a few times a second, where it would
// change it at every step of the ambient clock, and it never lies a point from where it is. A window at twice the scale
// has twice the pixels across, and its motion steps as often as in a window of the same size at the plain scale.
#pragma once

#include "engine/scene/Node.h"

namespace Visible {

bool Shift(const Node& node, Vec2 shift);  // in the units of its parent
bool Turn(const Node& node, float degrees);
bool Scaling(const Node& node, Vec2 before, Vec2 after);

}  // namespace Visible
