// A clear picture to draw on with Cairo, whose y points down.
#pragma once

#include <memory>

#include "engine/graphics/Bitmap.h"

struct _cairo;

class CairoCanvas {
public:
    explicit CairoCanvas(Vec2i size);

    _cairo* Context() const { return context.get(); }
    void SetColor(Color32 color) const;
    Bitmap ToBitmap() const;

private:
    std::unique_ptr<_cairo, void (*)(_cairo*)> context;
};
