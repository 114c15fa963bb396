// The looks of the stage buttons, on the world map and on the minimap.
#pragma once

#include "engine/graphics/Sprite.h"

class StageIcons {
public:
    // In the order of the sheet img_icon/ic_stage.
    enum IconType {
        NORMAL,
        STAR0,
        STAR1,
        STAR2,
        STAR3,
        SPLOCK,
        SPOPEN,
        SPCLEAR,
        INORMAL,
        ISTAR0,
        ISTAR1,
        ISTAR2,
        ISTAR3,
        LNORMAL,
        LCLEAR,
        NEW,
        PLAY,
        COMPLETE
    };

    static Sprite Get(int type);

    // In the selected world.
    static Sprite Cleared(int medals);
    static Sprite Uncleared();
    static Sprite OfStage(int stage);
};
