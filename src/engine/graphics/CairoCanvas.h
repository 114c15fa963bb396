// A clear picture to draw on with Cairo, whose y points down.
#pragma once

#include "engine/graphics/Bitmap.h"

struct _cairo;

class CairoCanvas {
public:
    explicit CairoCanvas(Vec2i size);
    CairoCanvas(const CairoCanvas&) = delete;
    ~CairoCanvas();

    _cairo* Context() const { return context; }
    void SetColor(Color32 color) const;
    Bitmap ToBitmap() const;

private:
    _cairo* context;
};
