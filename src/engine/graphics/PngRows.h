// A PNG read a row at a time, from the top, so that a large picture can be shrunk as it is read and never held whole.
// Only the common form: eight bits a channel, not interlaced, grey, grey and alpha, RGB, RGBA or a palette (with its
// alphas). Other PNGs are left to Bitmap::Decode. Safe to use on any thread.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

class PngRows {
public:
    // Nothing when the file is not such a PNG, or its header is damaged.
    static std::optional<PngRows> Open(ByteView file);

    Vec2i Size() const { return size; }

    // Straight RGBA, each row once, from the top. False when the data is damaged or ends before the last row; the rows
    // before were given.
    bool Read(const std::function<void(std::span<const Color32> row)>& take) const;

private:
    PngRows() = default;
    bool ToPixels(std::span<const uint8_t> bytes, std::span<Color32> pixels) const;  // false for an index out of range

    Vec2i size{0};
    int channels = 0;  // in the file, a palette's index being one
    std::vector<Color32> palette;
    std::vector<ByteView> data;  // the compressed stream, in its parts
};
