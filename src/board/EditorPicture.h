// Renders a picture off-screen as the board would show it, for the stage editor.
#pragma once

#include <functional>

#include "data/FrameData.h"
#include "engine/core/Subscription.h"
#include "engine/graphics/Sprite.h"

class EditorPicture {
public:
    // With stageView it shows the lines to be drawn, and otherwise the finished knitting. The callback comes at the end
    // of the frame, or of a later one the first time, when the board's art has to be read and uploaded first; unless a
    // later call or Dispose_Picture cancels it.
    static void PictureSetting(const FrameData& frameData, bool stageView, std::function<void(Sprite)> callBack);
    static void Dispose_Picture() { disposPicture.Cancel(); }

private:
    static inline Subscription disposPicture;
};
