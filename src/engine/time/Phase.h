// The points of a frame at which timers and routines can run, in their order.
#pragma once

enum class Phase {
    Early,       // after input has been delivered, before the components' OnUpdate
    Update,      // after OnUpdate
    Late,        // after OnLateUpdate, before layout
    EndOfFrame,  // after layout
};
