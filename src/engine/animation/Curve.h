// A number that changes over a progress of 0..1. Templates give the name of an easing ("outBack") or keys
// ("0: 0, 0.2: 1 out, 1: 0").
#pragma once

#include "engine/animation/Keyframes.h"

class Attributes;

class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    explicit Curve(std::string_view keyText);  // throws when it is malformed

    // Leaves the curve alone when the attribute is absent.
    void Read(const Attributes& attributes, std::string_view name);

    float Evaluate(float progress) const { return keys ? keys->At(progress).x : Eased(ease, progress); }

private:
    Ease ease = Ease::Linear;
    std::optional<Keyframes> keys;
};
