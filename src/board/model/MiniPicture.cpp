/*
 * Lays the pictures out as a grid in one texture and colours single pixels of it. Build fixes each
 * player's place; PaintLine and PaintPoints then end in Paint, which turns a cell of a picture
 * into a pixel of that place.
 */
#include "board/model/MiniPicture.h"

namespace {

constexpr int kPerRow = 2;

}  // namespace

void MiniPicture::Build(std::span<const FrameData> pictures, Vec2i placeSize) {
    Clear();
    const int count = static_cast<int>(pictures.size());
    if (count == 0) return;

    // Three pictures take min(3, 2) = 2 columns and (3 - 1) / 2 + 1 = 2 rows.
    const Vec2i size = Vec2i(std::min(count, kPerRow), (count - 1) / kPerRow + 1) * placeSize;
    playPictureTexture = Texture::Create(Bitmap(size.x, size.y), Filter::Point);
    fullPlayPictureSprite = Sprite(playPictureTexture);
    for (int player = 0; player < count; ++player) {
        const Vec2i origin = Vec2i(player % kPerRow, player / kPerRow) * placeSize;
        // The sprite is added before the painting, since Paint looks up the player's place in this
        // list.
        playPictureSprites.emplace_back(playPictureTexture, PixelRect{origin.x, origin.y, placeSize.x, placeSize.y});
        for (const FixedData& group : pictures[player].fixedData) {
            PaintPoints(player, group.points, pictures[player].width, group.color.uColor());
        }
    }
}

void MiniPicture::Paint(int player, std::span<const Coordinate> cells, Color color) {
    if (player < 0 || player >= std::ssize(playPictureSprites)) return;
    const PixelRect& place = playPictureSprites[player].Area();
    for (const Coordinate cell : cells) {
        // Without this check, a cell beyond the place could colour a neighbour's picture.
        if (cell.x < 0 || cell.y < 0 || cell.x >= place.width || cell.y >= place.height) continue;
        playPictureTexture->SetPixel(place.x + cell.x, place.y + cell.y, Color32::From(color));
    }
}

void MiniPicture::PaintLine(int player, const FrameData& picture, int lineIndex, Color color) {
    if (lineIndex < 0 || lineIndex >= picture.AllLineCount()) return;
    PaintPoints(player, picture.lineDatas[lineIndex].linePoints, picture.width, color);
}

void MiniPicture::PaintPoints(int player, std::span<const int16_t> points, int width, Color color) {
    std::vector<Coordinate> cells;
    // Points are resolved by the picture's own width, not by that of the place.
    for (const int16_t point : points) cells.push_back(Coordinate::FromPoint(point, width));
    Paint(player, cells, color);
}
