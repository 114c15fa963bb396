// The least that a frame can cost here: three blended full-window layers in bare GLES, the top one as 64 x 64 quads.
#pragma once

#include "engine/core/Math.h"

class Floor {
public:
    explicit Floor(Vec2i pixels);  // in the current context
    Floor(const Floor&) = delete;
    ~Floor();

    void Draw() const;

private:
    Vec2i pixels;
    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    unsigned texture = 0;
    int vertexCount = 0;
};
