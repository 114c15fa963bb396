/*
 * Turns the names that a script uses for lines and cells into the board's own. CellsNamed takes a
 * name apart and leaves the line in it to LineNamed, which finds it by index or by what it
 * carries. The name "wrong" goes instead to a search for a path that has its line's ends and
 * length but not its cells. Names that fit nothing end in Failure.
 */
#include "tools/drive/board/CellNames.h"

#include <algorithm>
#include <map>

#include "board/model/BombBlock.h"
#include "engine/core/Strings.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

const std::map<std::string_view, SpecialBlock::Type> kBlocks{
    {"coin", SpecialBlock::Type::HartCoin}, {"rock", SpecialBlock::Type::Rock}, {"bomb", SpecialBlock::Type::Bomb}};

const std::map<std::string_view, BombType> kBombs{{"row-bomb", BombType::Horizontal},
                                                  {"column-bomb", BombType::Vertical},
                                                  {"small-bomb", BombType::ThreeArea},
                                                  {"big-bomb", BombType::FiveArea}};

// The name must be a key of kBlocks or kBombs, as LineNamed makes sure, since at() throws for
// others.
bool Carries(const LineNode& line, std::string_view name) {
    if (!line.specialBlock1 || !line.specialBlock1->IsShown()) return false;
    if (kBlocks.contains(name)) return line.BlockType() == kBlocks.at(name);
    const BombBlock* bomb = BombBlock::From(line.specialBlock1);
    return bomb && bomb->BombBlockType == kBombs.at(name);
}

int Number(std::string_view text) {
    const auto number = ParseNumber<int>(text);
    if (!number) throw Failure(fmt::format("\"{}\" is not a number", text));
    return *number;
}

// Extends the path to the line's other end, at full length and through a cell that is not the line's.
bool Stray(const BoardModel& model, const LineNode& line, Cells& path) {
    // A depth-first search that takes back each step that leads nowhere, so a false result leaves
    // the path as it came. For a line of length 5, a path that meets the far end after 3 cells is
    // refused, and so is one of 5 cells that ends elsewhere or only reorders the line's own.
    if (std::ssize(path) == line.Length() || path.back() == line.GetPoint(true)) {
        return std::ssize(path) == line.Length() && path.back() == line.GetPoint(true) &&
               !std::ranges::is_permutation(path, line.lineData);
    }
    for (const Coordinate step : {Coordinate(1, 0), Coordinate(0, 1), Coordinate(-1, 0), Coordinate(0, -1)}) {
        const Coordinate cell = path.back() + step;
        const PixelNode* pixel = model.Pixel(cell);
        if (!pixel || pixel->IsSuccess() || pixel->HasRock() || Holds(path, cell)) continue;
        // Ends of other lines are refused, while this line's own end stays open, since the path
        // has to finish there.
        if (pixel->IsPoint() && pixel->lineNode != &line) continue;
        path.push_back(cell);
        if (Stray(model, line, path)) return true;
        path.pop_back();
    }
    return false;
}

Cells WrongPath(const BoardModel& model) {
    for (const LineNode* line : model.remainNodes) {
        if (Cells path{line->GetPoint(false)}; Stray(model, *line, path)) return path;
    }
    throw Failure("no line can be drawn wrongly");
}

}  // namespace

const LineNode& LineNamed(const BoardModel& model, std::string_view name) {
    if (kBlocks.contains(name) || kBombs.contains(name)) {
        for (const LineNode* line : model.remainNodes) {
            if (Carries(*line, name)) return *line;
        }
    } else if (const int index = Number(name); index >= 0 && index < std::ssize(model.lineNodes)) {
        // Counts from 0 over the board's full list, whereas a block's name is looked up among the
        // remaining lines.
        return *model.lineNodes[index];
    }
    throw Failure(fmt::format("the board has no line \"{}\"", name));
}

Cells CellsNamed(const BoardModel& model, std::string_view name) {
    if (name == "wrong") return WrongPath(model);
    if (const auto xy = Split(name, ','); xy.size() == 2) return {{Number(xy[0]), Number(xy[1])}};

    const auto parts = Split(name, ':');
    const LineNode& line = LineNamed(model, parts[0]);
    if (parts.size() == 1) return line.lineData;
    if (parts[1] == "block" && line.specialBlock1) return {line.specialBlock1->Coor};
    const int place = Number(parts[1]);
    if (place < 0 || place >= line.Length()) throw Failure("the line is not that long");
    return {line.lineData[place]};
}

}  // namespace drive
