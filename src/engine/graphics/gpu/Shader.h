// One variant of the only shader program. Each does as little as it can, since it may run on the processor.
#pragma once

#include "engine/graphics/DrawList.h"

class Shader {
public:
    static constexpr float kSharperMipmaps = -0.7f;  // of a level

    // What its source depends on: materials that differ only in their uniforms or their blending share one.
    struct Variant {
        Variant(Material::Kind kind, bool masked, bool sharpened, bool textured);

        bool knit = false;
        bool recolors = false;
        bool masked = false;
        // Chooses between the picture's levels, and sharpens them. Without, the level is chosen by the sampler,
        // which the software renderer draws more quickly.
        bool sharpened = false;
        bool textured = true;  // else every texel is white, as in a plain colour's picture

        auto operator<=>(const Variant&) const = default;
    };

    explicit Shader(const Variant& variant);
    Shader(const Shader&) = delete;
    ~Shader();

    // The picture is on texture unit 0, and the stencil's on unit 1.
    void Use(Vec2i targetSize, const Material& material, const DrawList::Stencil* stencil) const;

private:
    int Uniform(const char* name) const;

    unsigned program;
};
