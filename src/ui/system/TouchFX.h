// Plays a small effect wherever the player taps. It is drawn on the canvas; its scale is set by the screen that is in
// front, and it plays only while a screen has switched it on.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"

class TouchFX : public Component {
public:
    void ActiveTouchFX(Vec2 position);

    // For every effect, those that play already too. The canvas is flat, so z is only kept.
    void SetScale(float x, float y, float z);
    glm::vec3 Scale() const { return fxScale; }

    void SwitchOn(bool on) { switchedOn = on; }
    bool IsOn() const { return switchedOn; }

private:
    void OnCreate() override;

    Child<Particles> touchFX{this, "effect"};
    std::vector<Ref<Particles>> fxPool;
    size_t idx = 0;
    glm::vec3 fxScale{1};
    bool switchedOn = true;
};
