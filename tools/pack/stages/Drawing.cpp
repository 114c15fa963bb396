/*
 * Builds a FrameData from the text of a drawing, one source line at a time. Read picks a reader by
 * the first word: letters get colours, rows become cells, and lines claim some of those cells.
 * Cells are indexed from the bottom row up, so each new row renumbers the earlier ones, and no row
 * may follow a line. Finish then gives the cells that no line claimed to the fixed groups.
 */
#include "tools/pack/stages/Drawing.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/MapCreater.h"
#include "tools/pack/stages/SourceLines.h"

namespace pack {
namespace {

using Arguments = std::span<const std::string_view>;

class DrawingReader {
public:
    void Read(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        // Dropping the first word needs at least one to be there, which holds because ForEachLine
        // passes on no blank lines.
        const Arguments arguments = Arguments(words).subspan(1);
        if (words[0] == "color") return ReadColor(arguments);
        if (words[0] == "row") return ReadRow(arguments);
        Require(words[0] == "line", "is none of color, row and line");
        ReadLine(arguments);
    }

    FrameData Finish() {
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            if (onLines.contains(cell)) continue;
            // One group for each colour, in the order in which the colours are first met from cell
            // 0 upwards. DrawPicture relies on this when it counts groups as colours.
            auto group = std::ranges::find(picture.fixedData, cells[cell], &FixedData::color);
            if (group == picture.fixedData.end()) group = picture.fixedData.insert(group, {cells[cell], {}});
            group->points.push_back(static_cast<int16_t>(cell));
        }
        return picture;
    }

private:
    void ReadColor(Arguments arguments) {
        Require(arguments.size() == 2 && arguments[0].size() == 1, "needs a letter and a colour");
        const std::optional<Color> color = Color::Parse(arguments[1]);
        Require(color.has_value(), "needs a colour such as #F2705B");
        const Color32 bytes = Color32::From(*color);
        colors[arguments[0][0]] = {bytes.r, bytes.g, bytes.b, bytes.a};
    }

    void ReadRow(Arguments arguments) {
        Require(arguments.size() == 1 && onLines.empty(), "a row is one word, and comes before the lines");
        const std::string_view letters = arguments[0];
        Require(cells.empty() || letters.size() == picture.width, "is not as long as the first row");
        // The height is tested before it grows, so exactly kMaxSide rows are still accepted.
        Require(letters.size() <= MapCreater::kMaxSide && picture.height < MapCreater::kMaxSide,
                "the picture is too large");
        std::vector<EdtColor> row;
        for (const char letter : letters) {
            Require(colors.contains(letter), fmt::format("'{}' is no colour", letter));
            row.push_back(colors.at(letter));
        }
        // Rows are read from the top down but stored from the bottom up. In a picture 3 wide, the
        // first row starts as cells 0 to 2 and becomes 3 to 5 once the second is read.
        cells.insert(cells.begin(), row.begin(), row.end());
        picture.width = static_cast<uint8_t>(row.size());
        ++picture.height;
    }

    void ReadLine(Arguments arguments) {
        LineData line;
        for (const std::string_view place : arguments) {
            const std::vector<std::string_view> xy = Split(place, ',');
            Require(xy.size() == 2, fmt::format("\"{}\" is not x,y", place));
            // In a picture 5 wide, "2,1" is cell 2 + 1 * 5 = 7, in the second row from the bottom.
            // Before any row is read the upper bound is -1, so every place is refused.
            const int cell =
                NumberWithin(xy[0], 0, picture.width - 1) + NumberWithin(xy[1], 0, picture.height - 1) * picture.width;
            if (line.linePoints.empty()) line.color = cells[cell];
            Require(cells[cell] == line.color, fmt::format("{} has another colour than the line's first cell", place));
            // A cell named twice passes here; CheckCells finds it later by counting uses.
            onLines.insert(cell);
            line.linePoints.push_back(static_cast<int16_t>(cell));
        }
        picture.lineDatas.push_back(line);
    }

    // The dot can stand in a row without a color line of its own.
    std::map<char, EdtColor> colors = {{'.', {}}};
    std::vector<EdtColor> cells;  // by cell index, so the row read last comes first
    std::set<int> onLines;
    FrameData picture;
};

}  // namespace

FrameData ReadDrawing(const std::filesystem::path& file) {
    DrawingReader reader;
    ForEachLine(file, [&](std::string_view line, int) { reader.Read(line); });
    return reader.Finish();
}

}  // namespace pack
