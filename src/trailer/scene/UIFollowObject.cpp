/*
 * On each late update, projects the target's world position onto the canvas, adds the subclass's
 * offset and moves the node there.
 */
#include "trailer/scene/UIFollowObject.h"

REGISTER_COMPONENT(UIFollowObject);

void UIFollowObject::Configure(Attributes& attributes) {
    attributes.Read("worldOffset", worldOffset);
    attributes.Read("keepOnScreen", keepOnScreen);
}

void UIFollowObject::UpdatePosition() {
    if (!targetTransform) return;
    Vec2 point = targetCamera->WorldToCanvas(targetTransform->WorldPosition() + worldOffset) + CanvasOffset();
    if (keepOnScreen) {
        const Rect screen = targetCamera->node->WorldRect();
        // A node reaching from -50 to 50 on a screen from 0 to 800 is held between 50 and 750.
        point = glm::clamp(point, screen.min - node->LocalRect().min, screen.max - node->LocalRect().max);
    }
    node->SetWorldPosition(point);
}
