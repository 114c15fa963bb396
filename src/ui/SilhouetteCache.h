// The grey outlines of the latest stage pictures, in the slots of one small atlas.
#pragma once

#include <deque>

#include "engine/graphics/Sprite.h"

class SilhouetteCache {
public:
    SilhouetteCache();

    // No sprite when the stage has no picture that fits a slot.
    Sprite Get(int stageTotalId, int chapterNo, int stageIndex);

private:
    struct Entry {
        int stageTotalId;
        Sprite sprite;
    };

    TexturePtr atlas;
    std::deque<Entry> entries;  // oldest first
    int nextSlot = 0;
};
