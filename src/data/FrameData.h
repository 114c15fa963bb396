// A stage picture: a grid in which every cell is fixed or belongs to one line. The cell (x, y) has the index
// y * width + x. Whatever reads a damaged picture, or meets a cell index outside the grid, throws FormatError.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/EdtColor.h"
#include "engine/core/Bytes.h"

namespace PuzzleData {

struct FixedData {
    EdtColor color;
    RecordArray<int16_t> points;
    bool operator==(const FixedData&) const = default;
    RECORD("PuzzleData.FixedData", color, points)
};

struct LineData {
    EdtColor color;
    RecordArray<int16_t> linePoints;  // in path order
    bool operator==(const LineData&) const = default;
    RECORD("PuzzleData.LineData", color, linePoints)
};

struct FrameData {
    FrameData() = default;
    explicit FrameData(ByteView bytes) { ReadBuff(bytes); }

    bool operator==(const FrameData&) const = default;

    void ReadBuff(ByteView bytes);
    // Leaves `position` just after the picture.
    void ReadBuff(ByteView bytes, size_t& position);
    void WriteStream(Bytes& stream) const;

    // The silhouette, by cell index.
    std::vector<Color> GetColors(Color setColor) const;
    ColorGrid ToColorGrid() const;

    int AllLineCount() const { return static_cast<int>(lineDatas.size()); }
    int LineCellCount() const;

    uint8_t width = 0;
    uint8_t height = 0;
    RecordArray<FixedData> fixedData;
    RecordArray<LineData> lineDatas;  // their order numbers the lines, also in battles
    RECORD("PuzzleData.FrameData", width, height, fixedData, lineDatas)
};

// One record of a stage file, which is just such records one after the other.
struct StageData {
    static constexpr size_t kNameSize = 24;

    static StageData Read(ByteView bytes, size_t& position);
    void Write(Bytes& stream) const;

    FrameData frameData;
    std::string frameName;  // a text key
    int playTime = 0;
};

// Turns binary pictures straight into colours, reusing one buffer for many thumbnails.
class FrameDataReader {
public:
    struct Image {
        std::span<const Color> colors;  // at least width * height; valid until the next call
        int width = 0;
        int height = 0;
    };

    Image BinaryToImageFormat(ByteView bytes);
    void Dispose() { loadColor = std::vector<Color>(); }

private:
    std::vector<Color> loadColor;
};

}  // namespace PuzzleData

using PuzzleData::FixedData;
using PuzzleData::FrameData;
using PuzzleData::FrameDataReader;
using PuzzleData::LineData;
using PuzzleData::StageData;
