// One variant of the only shader program. Each does as little as it can, since it may run on the processor.
#pragma once

#include "engine/graphics/DrawList.h"

class Shader {
public:
    Shader(Material::Kind kind, bool masked);
    Shader(const Shader&) = delete;
    ~Shader();

    // The picture is on texture unit 0, and the stencil's on unit 1.
    void Use(Vec2i targetSize, const Material& material, const DrawList::Stencil* stencil) const;

private:
    int Uniform(const char* name) const;

    unsigned program;
};
