// Keeps rasterised texts on shared pages, so that many labels are drawn in one batch.
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/text/TextLayout.h"

struct TextPicture {
    std::shared_ptr<const TextLayout> layout;
    float pixelsPerUnit = 0;
    TextInk ink;

    std::weak_ptr<Texture> page;  // expires when its page is given up
    Rect uv;
    Rect pixels;  // from the top left of the text; empty for a text that leaves no mark

    bool IsLost() const { return !pixels.Empty() && page.expired(); }
};

class TextAtlas {
public:
    static std::shared_ptr<const TextPicture> Get(const std::shared_ptr<const TextLayout>& layout, float pixelsPerUnit,
                                                  const TextInk& ink);
};
