// What a Particles element says about its particles; each field is the attribute of the same name. Lengths are in the
// node's units, times in seconds, angles in degrees counter-clockwise from the right.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"

struct ParticleRecipe {
    // "least most", or one number. Every particle draws its own value.
    struct Range {
        float least = 0;
        float most = 0;

        Range(float both = 0) : least(both), most(both) {}
        float Draw() const;
        void Read(const Attributes& attributes, std::string_view name);
    };

    // Emission.
    int burst = 0;   // at the start of each round
    float rate = 0;  // a second, for the duration
    float duration = 1;
    float delay = 0;
    bool loop = false;
    Vec2 area{0};        // they start inside a rectangle of this size,
    Range radius;        // and this far out along their way
    bool trail = false;  // they stay where they were born when the node moves

    // Motion.
    Range life = 1;
    Range speed;
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float drag = 0;  // speed falls to a third in 1 / drag seconds
    Range angle;
    Range spin;
    float flutter = 0;  // turns a second end over end, like a falling scrap

    // Look. Every particle picks one sprite and one colour.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{Color::White()};
    Range particleSize = 16;  // its width
    Curve grow{"1"};          // of the size, over its life
    Curve fade{"0.6: 1, 1: 0"};

    void Read(const Attributes& attributes);
};
