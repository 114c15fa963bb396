// Plays a small effect wherever the player taps. It is drawn on the canvas, so no camera's zoom changes its size.
#pragma once

#include <vector>

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"

class TouchFX : public Component {
public:
    void ActiveTouchFX(Vec2 position);

private:
    void OnCreate() override;

    Child<Particles> touchFX{this, "effect"};
    std::vector<Ref<Particles>> fxPool;
    size_t idx = 0;
};
