// What the snappers share.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/time/Routine.h"

class ScrollView;

// The normalized position of a page; with a single page it is 0.
float PagePosition(int page, int pageCount);

// Eases the view to a normalized position, taking as long as the distance needs at that speed.
Routine SnapTo(const Ref<ScrollView>& view, int axis, float target, float speed, const Curve& curve);
