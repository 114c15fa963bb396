// Keeps rasterised texts on shared pages, so that many labels are drawn in one batch. The main thread's alone.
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
    // A new picture is drawn on a worker while the frame is painted, and is on its page once this is called: the
    // renderer calls it after painting, before the frame's textures are read.
    static void Finish();
    // Gives up every page, so that the next text starts a new one; a text shown again is drawn again.
    static void Clear();
};
