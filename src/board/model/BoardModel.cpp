/*
 * Builds the playable state of a picture and keeps its lookups in step. NodeSetting starts from an
 * empty model, gives each cell a look and each line's cells their nodes, then registers the lines
 * through AddLine. The grids are flat arrays that share one row-by-row index. Lines are owned by
 * allLines, while the other lists and maps only point to them.
 */
#include "board/model/BoardModel.h"

#include <algorithm>

#include "foundation/records/RecordType.h"

void BoardModel::NodeSetting(const FrameData& frameData, Backdrop newBackdrop, bool visiable) {
    const ColorGrid colors = frameData.ToColorGrid();
    BoardModel fresh;
    // The data is copied before the old state is dropped, so the caller may pass this model's own
    // currentData.
    fresh.currentData = frameData;
    *this = std::move(fresh);

    backdrop = newBackdrop;
    pixelNodes.resize(colors.cells.size());
    lineNodeMap.resize(colors.cells.size());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) looks.push_back({.color = backdrop.Behind(colors.At(x, y), y)});
    }

    for (const LineData& data : currentData->lineDatas) {
        if (data.linePoints.empty()) throw FormatError("A line of the picture has no cells");
        auto line = std::make_unique<LineNode>();
        line->lineIndex = static_cast<int>(lineNodes.size());
        line->color = data.color.uColor().WithAlpha(1);
        line->SetLineData(data.linePoints, Width());
        // The nodes must exist before AddLine, which writes to those at the line's ends. Cells of
        // no line keep a null node.
        for (const Coordinate cell : line->lineData) pixelNodes.at(Index(cell)) = std::make_unique<PixelNode>(cell);
        DrawsColor(line->lineData, line->color, visiable ? CellLook::Kind::Knit : CellLook::Kind::Open);
        allDrawablePixelCount += static_cast<float>(line->Length());
        AddLine(std::move(line));
    }
}

PixelNode* BoardModel::Pixel(Coordinate cell) const {
    return Contains(cell) ? pixelNodes[Index(cell)].get() : nullptr;
}

LineNode* BoardModel::LineAt(Coordinate cell) const {
    return Contains(cell) ? lineNodeMap[Index(cell)] : nullptr;
}

void BoardModel::DrawsColor(std::span<const Coordinate> cells, Color color, CellLook::Kind kind) {
    for (const Coordinate cell : cells) {
        Look(cell).color = color;
        Look(cell).kind = kind;
    }
}

void BoardModel::GreyAllBut(std::span<const Coordinate> kept) {
    for (const LineNode* line : lineNodes) {
        for (const Coordinate cell : line->lineData) Look(cell).greyed = !Holds(kept, cell);
    }
}

void BoardModel::RestoreColors() {
    for (CellLook& look : looks) look.greyed = false;
}

Coordinate BoardModel::CellAt(Vec2 worldPos) const {
    // Clamped to the int8 range before the conversion, so a point far away cannot wrap round onto
    // the grid. In a picture 10 cells wide, the left side is at -1.6, and x = 0.5 gives 2.1 / 0.32
    // = 6.56, cell 6.
    const Vec2 cells = glm::clamp((worldPos - LBLeftBottomPos()) / pixelSizeWorld, Vec2(INT8_MIN), Vec2(INT8_MAX));
    return Coordinate() + cells;
}

Coordinate BoardModel::WorldPosToIndex(Vec2 worldPos) const {
    // The rectangle is tested first, because truncation would turn a point just outside the left
    // or lower side into cell 0.
    return Rect::Around(Vec2(0), SizeWorld()).Contains(worldPos) ? CellAt(worldPos) : Coordinate(-1, -1);
}

LineNode& BoardModel::AddLine(std::unique_ptr<LineNode> newLine) {
    LineNode& line = *allLines.emplace_back(std::move(newLine));
    lineNodes.push_back(&line);
    remainNodes.push_back(&line);
    // A line added later takes over the cells it shares with an earlier one.
    for (const Coordinate cell : line.lineData) lineNodeMap[Index(cell)] = &line;
    for (const bool end : {false, true}) Pixel(line.GetPoint(end))->lineNode = &line;
    return line;
}

// Neither allLines nor lineNodeMap is touched, so LineAt still finds the line until another takes
// its cells.
void BoardModel::RemoveLine(LineNode& line) {
    std::erase(lineNodes, &line);
    std::erase(remainNodes, &line);
}

DrawInfo& BoardModel::NewDrawInfo(int id) {
    DrawInfo& path = *drawInfos.emplace_back(drawInfoPool.GetItem());
    path.id = id;
    // The number never falls: after 5, a path with id 3 leaves it at 5.
    drawInfoId = std::max(drawInfoId, id);
    return path;
}

// The path must be in drawInfos, as the search result is used unchecked. It goes back to the pool
// before the erase, which destroys the entry.
void BoardModel::ReturnDrawInfo(const DrawInfo& path) {
    const auto entry = std::ranges::find(drawInfos, &path, &std::shared_ptr<DrawInfo>::get);
    drawInfoPool.ReturnItem(*entry);
    drawInfos.erase(entry);
}
