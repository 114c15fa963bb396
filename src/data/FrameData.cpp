/*
 * Reads and writes stage pictures in their binary form and paints them into colours by cell index.
 * A picture is its width and height in one byte each, then the fixed groups, then the lines.
 * Reading and writing must keep the same order, as the format has no field names. Every count
 * passes through ReadCount and every painted cell through CellAt, which throw on bad values.
 */
#include "data/FrameData.h"

#include "foundation/TavikConverter.h"

namespace PuzzleData {
namespace {

constexpr size_t kEmptyGroupSize = sizeof(EdtColor) + sizeof(int32_t);

// Checks a count before anything is allocated for it: with 10 bytes left and items of 2 bytes, at
// most 5 can follow. Dividing the remaining bytes avoids the overflow that multiplying the count
// could cause.
size_t ReadCount(ByteView bytes, size_t& position, size_t smallestItem) {
    const int count = TavikConverter::ToInt(bytes, position);
    if (count < 0 || std::cmp_greater(count, (bytes.size() - position) / smallestItem)) {
        throw FormatError("a stage picture has an impossible count");
    }
    return count;
}

// Fixed groups and lines have the same form: a colour and its cells.
template <class Group>
RecordArray<Group> ReadGroups(ByteView bytes, size_t& position) {
    RecordArray<Group> groups(ReadCount(bytes, position, kEmptyGroupSize));
    for (auto& [color, cells] : groups) {
        color = TavikConverter::ByteToValue<EdtColor>(bytes, position);
        const size_t count = ReadCount(bytes, position, sizeof(int16_t));
        cells = TavikConverter::ByteToStructs<int16_t>(bytes, position, count);
    }
    return groups;
}

template <class Group>
void WriteGroups(Bytes& stream, const RecordArray<Group>& groups) {
    TavikConverter::WriteStream(stream, static_cast<int32_t>(groups.size()));
    for (const auto& [color, cells] : groups) {
        TavikConverter::WriteStream(stream, color);
        TavikConverter::WriteStream(stream, static_cast<int32_t>(cells.size()));
        for (const int16_t cell : cells) TavikConverter::WriteStream(stream, cell);
    }
}

template <class T>
T& CellAt(std::span<T> cells, int16_t index) {
    if (index < 0 || index >= std::ssize(cells)) throw FormatError("a stage picture has a cell outside its grid");
    return cells[index];
}

}  // namespace

void FrameData::ReadBuff(ByteView bytes) {
    size_t position = 0;
    ReadBuff(bytes, position);
}

void FrameData::ReadBuff(ByteView bytes, size_t& position) {
    // Filled apart from *this, so a picture that throws halfway leaves the old one unchanged.
    FrameData picture;
    picture.width = TavikConverter::ByteToValue<uint8_t>(bytes, position);
    picture.height = TavikConverter::ByteToValue<uint8_t>(bytes, position);
    picture.fixedData = ReadGroups<FixedData>(bytes, position);
    picture.lineDatas = ReadGroups<LineData>(bytes, position);
    *this = std::move(picture);
}

void FrameData::WriteStream(Bytes& stream) const {
    TavikConverter::WriteStream(stream, width);
    TavikConverter::WriteStream(stream, height);
    WriteGroups(stream, fixedData);
    WriteGroups(stream, lineDatas);
}

std::vector<Color> FrameData::GetColors(Color setColor) const {
    std::vector<Color> colors(static_cast<size_t>(width) * height, Color::Clear());
    for (const auto& [color, cells] : fixedData) {
        // A fixed cell with alpha 0 is an empty one and stays clear, so only the drawn shape takes
        // setColor.
        for (const int16_t cell : cells) CellAt<Color>(colors, cell) = color.a == 0 ? Color::Clear() : setColor;
    }
    for (const LineData& line : lineDatas) {
        for (const int16_t cell : line.linePoints) CellAt<Color>(colors, cell) = setColor;
    }
    return colors;
}

ColorGrid FrameData::ToColorGrid() const {
    ColorGrid grid(width, height);
    // Generic, because fixed groups and lines are different types with the same two-part form.
    const auto paint = [&](const auto& groups) {
        for (const auto& [color, cells] : groups) {
            for (const int16_t cell : cells) CellAt<EdtColor>(grid.cells, cell) = color;
        }
    };
    paint(fixedData);
    paint(lineDatas);
    return grid;
}

int FrameData::LineCellCount() const {
    size_t count = 0;
    for (const LineData& line : lineDatas) count += line.linePoints.size();
    return static_cast<int>(count);
}

StageData StageData::Read(ByteView bytes, size_t& position) {
    StageData stage;
    stage.frameData.ReadBuff(bytes, position);
    // The name takes a fixed kNameSize here and in Write, so playTime is found at the same
    // distance after the picture whatever the name's length.
    stage.frameName = TavikConverter::ToString(bytes, position, kNameSize);
    stage.playTime = TavikConverter::ToInt(bytes, position);
    return stage;
}

void StageData::Write(Bytes& stream) const {
    frameData.WriteStream(stream);
    TavikConverter::WriteStream(stream, frameName, kNameSize);
    TavikConverter::WriteStream(stream, playTime);
}

FrameDataReader::Image FrameDataReader::BinaryToImageFormat(ByteView bytes) {
    size_t position = 0;
    const int width = TavikConverter::ByteToValue<uint8_t>(bytes, position);
    const int height = TavikConverter::ByteToValue<uint8_t>(bytes, position);
    const size_t colorLength = static_cast<size_t>(width) * height;
    // The buffer only grows: after a 10 x 10 picture, a 5 x 5 one reuses its first 25 colours.
    // They are not cleared in between, which relies on the groups covering every cell.
    if (loadColor.size() < colorLength) loadColor.assign(colorLength, Color::Clear());

    const auto paintGroups = [&] {
        for (size_t groups = ReadCount(bytes, position, kEmptyGroupSize); groups > 0; --groups) {
            const Color color = TavikConverter::ByteToValue<EdtColor>(bytes, position).uColor();
            for (size_t cells = ReadCount(bytes, position, sizeof(int16_t)); cells > 0; --cells) {
                const auto cell = TavikConverter::ByteToValue<int16_t>(bytes, position);
                // The span is cut to this picture's cells, so an index outside its grid throws
                // even where the larger buffer has room for it.
                CellAt(std::span(loadColor).first(colorLength), cell) = color;
            }
        }
    };
    paintGroups();  // the fixed cells
    paintGroups();  // the lines
    return {loadColor, width, height};
}

}  // namespace PuzzleData
