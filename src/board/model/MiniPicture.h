// The boards of all players of a battle in one small texture: a pixel a cell, and two pictures a row.
#pragma once

#include <span>
#include <vector>

#include "data/Coordinate.h"
#include "data/FrameData.h"
#include "engine/graphics/Sprite.h"

class MiniPicture {
public:
    // Shows the fixed cells of each picture in a place of that size.
    void Build(std::span<const FrameData> pictures, Vec2i placeSize);
    void Clear() { *this = {}; }

    // These do nothing outside battles, and leave out what does not lie in that player's place.
    void Paint(int player, std::span<const Coordinate> cells, Color color);
    void PaintLine(int player, const FrameData& picture, int lineIndex, Color color);

    TexturePtr playPictureTexture;
    std::vector<Sprite> playPictureSprites;  // by player
    Sprite fullPlayPictureSprite;

private:
    void PaintPoints(int player, std::span<const int16_t> points, int width, Color color);
};
