// A finished stage picture as a sprite of 32 pixels a cell, for screens that show, zoom or share one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/FrameData.h"
#include "engine/graphics/Sprite.h"
#include "engine/time/Routine.h"

class StagePreview {
public:
    static constexpr int pixelSize = 32;

    // The stage number chooses the colours of the background.
    static Sprite GetPreview(const FrameData& frameData, int stageTotalIdx);
    static TexturePtr GetPreviewTexture2D() { return previewTexture; }
    // Writes the latest preview into the cache folder, under a name made safe. Empty when it could not be written.
    static std::string GetPreviewFilePath(std::string_view fileName);
    // The same, encoded and written by a worker so that frames go on; `onWritten` is told the path, or an empty one.
    static Routine WritePreviewFile(std::string fileName, std::function<void(const std::string&)> onWritten);
    static void Dispose_Preview() { previewTexture = nullptr; }

private:
    static inline TexturePtr previewTexture;
};
