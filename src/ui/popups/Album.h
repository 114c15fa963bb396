// The game's album in the device's photo gallery.
#pragma once

#include "engine/core/Bytes.h"

class Album {
public:
    // Under a name that tells the time. Only the log learns whether it worked.
    static void SaveScreenShot(ByteView png);
};
