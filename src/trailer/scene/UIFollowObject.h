// Keeps a node of the canvas over a node of a camera's world.
// Attributes: worldOffset (from the target, in the world's units), keepOnScreen.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Camera.h"

class UIFollowObject : public Component {
public:
    Vec2 worldOffset{0};

    void SetTarget(Node* target) { targetTransform = target; }
    void UpdatePosition();

protected:
    void Configure(Attributes& attributes) override;
    // Added to the point on the canvas.
    virtual Vec2 CanvasOffset() const { return Vec2(0); }

    Child<Camera> targetCamera{this, "targetCamera"};

private:
    void OnLateUpdate() override { UpdatePosition(); }

    Ref<Node> targetTransform;
    bool keepOnScreen = false;
};
