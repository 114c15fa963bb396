#pragma once
// The file in which the device keeps one player's picture in progress.

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

class CanvasFile {
public:
    struct Content {
        Bitmap cells;
        std::vector<Color32> palette;
        bool isPhoto = false;
        bool isViewSizeAd = false;
    };

    // A uuid that is not a plain name has no file: nothing is read, written or deleted.
    explicit CanvasFile(const std::string& playerUuid) : cachedFileName("/" + playerUuid + "_canvas.save") {}

    // Written on the disk's thread: the future tells whether it has been saved.
    std::shared_future<bool> Save(const Content& content) const;
    // None when the file is missing or damaged, or its picture is not of a canvas size.
    std::optional<Content> Load() const;
    void Delete() const;

private:
    std::string cachedFileName;
};
