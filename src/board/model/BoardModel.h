// A stage picture while it is played: its lines, cells, paths and blocks, how each cell looks, and where it lies in the
// board's world, whose origin is the middle of the picture. What it hands out lasts until the next picture.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/model/Backdrop.h"
#include "board/model/PixelNode.h"
#include "data/FrameData.h"

struct CellLook {
    enum class Kind { Open, Plain, Knit };  // Plain: completed, and waiting for its stitch

    Kind kind = Kind::Knit;
    Color color;
    bool greyed = false;
};

class BoardModel {
public:
    static constexpr float pixelSizeWorld = 0.32f;
    static constexpr Color clearColor{0.701f, 0.695f, 0.576f, 1};
    static constexpr float kPathAlpha = 0.7f;

    // With `visiable`, the lines are knitted already.
    void NodeSetting(const FrameData& frameData, Backdrop newBackdrop = {}, bool visiable = false);
    void Clear() { *this = {}; }

    int Width() const { return currentData ? currentData->width : 0; }
    int Height() const { return currentData ? currentData->height : 0; }
    bool Contains(Coordinate cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Width() && cell.y < Height(); }

    // Null off the grid, and for a cell of no line.
    PixelNode* Pixel(Coordinate cell) const;
    LineNode* LineAt(Coordinate cell) const;  // the line that has the cell in the picture

    // The cell must lie on the grid.
    CellLook& Look(Coordinate cell) { return looks.at(Index(cell)); }
    const CellLook& Look(Coordinate cell) const { return looks.at(Index(cell)); }
    void DrawsColor(std::span<const Coordinate> cells, Color color, CellLook::Kind kind);

    // For lessons: greys the cells of all lines but these, until RestoreColors.
    void GreyAllBut(std::span<const Coordinate> kept);
    void RestoreColors();

    Vec2 SizeWorld() const { return Vec2(Width(), Height()) * pixelSizeWorld; }
    Vec2 LBLeftBottomPos() const { return SizeWorld() * -0.5f; }
    Vec2 LBCenterPos() const { return LBLeftBottomPos() + pixelSizeWorld / 2; }
    Vec2 CoordinateToPosition(Coordinate cell) const { return Vec2(cell.x, cell.y) * pixelSizeWorld + LBCenterPos(); }
    // Truncates toward zero, and may lie off the grid.
    Coordinate CellAt(Vec2 worldPos) const;
    // (-1, -1) off the picture.
    Coordinate WorldPosToIndex(Vec2 worldPos) const;

    // Appends the line to both lists and gives it its cells and ends.
    LineNode& AddLine(std::unique_ptr<LineNode> line);
    // It leaves the lists, but stays valid for those who still hold it.
    void RemoveLine(LineNode& line);

    DrawInfo& NewDrawInfo(int id);
    void ReturnDrawInfo(const DrawInfo& path);

    template <class Block = SpecialBlock, class Kind>
    Block& NewBlock(Kind kind, Coordinate cell) {
        return static_cast<Block&>(*blocks.emplace_back(std::make_unique<Block>(kind, cell)));
    }

    std::optional<FrameData> currentData;
    Backdrop backdrop;
    std::vector<LineNode*> lineNodes;
    std::vector<LineNode*> remainNodes;  // not yet completed
    std::vector<std::shared_ptr<DrawInfo>> drawInfos;
    int drawInfoId = 0;                                 // the last path number handed out
    std::vector<std::unique_ptr<SpecialBlock>> blocks;  // all that have been on this board, in order
    std::vector<SpecialBlock*> rockBlocks;
    std::vector<SpecialBlock*> hartCoinBlocks;
    float allDrawablePixelCount = 0;

private:
    size_t Index(Coordinate cell) const { return static_cast<size_t>(cell.y) * Width() + cell.x; }

    std::vector<std::unique_ptr<LineNode>> allLines;
    std::vector<std::unique_ptr<PixelNode>> pixelNodes;
    std::vector<LineNode*> lineNodeMap;
    std::vector<CellLook> looks;
    Factory<DrawInfo> drawInfoPool;
};
