/*
 * Takes the four corners of the node's local rectangle to world space and counts those inside the
 * screen's canvas.
 */
#include "foundation/RendererExtensions.h"

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"

int RendererExtensions::CountCornersVisibleFrom(const Node& node) {
    const Affine toWorld = node.ToWorld();
    int count = 0;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        if (Screen::Canvas().Contains(toWorld(node.LocalRect().At(corner)))) ++count;
    }
    return count;
}
