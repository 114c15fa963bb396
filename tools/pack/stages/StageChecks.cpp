/*
 * Refuses pictures and lists that break what the game counts on. CheckStage looks at one finished
 * stage: its cells, the number and shape of its lines, and outside the line world also whether it
 * can be solved and in what time. CheckChapter compares the pictures within one list, so it needs
 * all the stages of that list made. CheckAgainstTables needs only the lists, and compares their
 * lengths with the tables.
 */
#include "tools/pack/stages/StageChecks.h"

#include <algorithm>

#include "data/Define.h"
#include "data/Elimination.h"
#include "data/StageLibrary.h"
#include "tools/pack/stages/SourceLines.h"
#include "tools/pack/tables/ContentFiles.h"

namespace pack {
namespace {

constexpr int kShortestFreeLine = 2;  // the line world has no blocks
constexpr int kFewestLines = 5;
constexpr int kBattlePictures = 4;
constexpr int kSpecialStagesPerChapter = 2;
constexpr int kSpecialStagesPerSheet = 20;
// A stage with 12 lines thus needs a playTime of at least 24.
constexpr int kLeastSecondsPerLine = 2;

// The tutorials of these stages show rocks, a second bomb and a certain line.
const std::map<int, int> kFewestLinesOfStage = {{40, 10}, {10002, 12}, {20000, 11}};

// Counts how often each cell is used by fixed groups and lines together, and demands exactly one
// use of each. A cell index outside the picture makes at() throw.
void CheckCells(const FrameData& picture, int shortestLine) {
    std::vector<int> uses(picture.width * picture.height);
    for (const FixedData& group : picture.fixedData) {
        for (const int cell : group.points) ++uses.at(cell);
    }
    for (int index = 0; index < picture.AllLineCount(); ++index) {
        const auto& [color, cells] = picture.lineDatas[index];
        // Neighbours differ by one step in a single direction. With a width of 5, cells 4 and 5
        // follow each other as numbers but lie at 4,0 and 0,1, a distance of 5, so they count as a
        // gap.
        const auto areApart = [width = picture.width](int a, int b) {
            return std::abs(a % width - b % width) + std::abs(a / width - b / width) != 1;
        };
        Require(color.a != 0, fmt::format("line {} is transparent", index));
        Require(std::ssize(cells) >= shortestLine, fmt::format("line {} has fewer than {} cells", index, shortestLine));
        Require(std::ranges::adjacent_find(cells, areApart) == cells.end(), fmt::format("line {} has a gap", index));
        for (const int cell : cells) ++uses.at(cell);
    }
    // No use means a hole in the picture, and two or more mean an overlap. The place is reported
    // as x,y from the bottom left, as a drawing's lines name it.
    for (int cell = 0; cell < std::ssize(uses); ++cell) {
        if (uses[cell] == 1) continue;
        throw std::runtime_error(
            fmt::format("the cell {},{} is used {} times", cell % picture.width, cell / picture.width, uses[cell]));
    }
}

}  // namespace

// Expects playTime and frameName to be filled in already. The number decides the world, and with
// it the shortest line and which of the checks apply.
void CheckStage(const StageData& stage, int number) {
    const FrameData& picture = stage.frameData;
    const bool inLineWorld = StageLibrary::WorldOf(number) == World::Line;
    CheckCells(picture, inLineWorld ? kShortestFreeLine : kShortestLine);

    const int fewest = kFewestLinesOfStage.contains(number) ? kFewestLinesOfStage.at(number) : kFewestLines;
    Require(picture.AllLineCount() >= fewest, fmt::format("needs at least {} lines", fewest));
    Require(stage.frameName.size() <= StageData::kNameSize, "its name key is too long");
    // The two checks below don't apply to the line world, where any route that fills the picture
    // is accepted and Cut doesn't look for ambiguous lines.
    if (inLineWorld) return;

    if (const auto line = FindAmbiguousLine(picture)) {
        throw std::runtime_error(fmt::format("line {} can't be found without guessing", *line));
    }
    Require(StageLibrary::IsBigStage(number) || stage.playTime >= kLeastSecondsPerLine * picture.AllLineCount(),
            fmt::format("the rules give only {} seconds for its {} lines", stage.playTime, picture.AllLineCount()));
}

void CheckChapter(const StageList& list, const std::vector<StageData>& stages) {
    if (list.isSpecial || list.world != World::Speed) return;
    const auto sizeOf = [&](int i) { return std::pair(stages[i].frameData.width, stages[i].frameData.height); };
    // Each of the next three pictures is compared with the first. A chapter with fewer than four
    // is checked as far as it goes.
    for (int i = 1; i < kBattlePictures && i < std::ssize(stages); ++i) {
        // stages and list.stages run in parallel, so the same index finds the source line to
        // blame.
        AtLine(list.file, list.stages[i].sourceLine, [&] {
            Require(sizeOf(i) == sizeOf(0),
                    "a battle of four shares the chapter's first four pictures: they need one size");
        });
    }
}

// Run before any stage is packed, so a list that got longer or shorter without its table stops the
// step early.
void CheckAgainstTables(const std::vector<StageList>& lists, const std::filesystem::path& content) {
    for (const World world : {World::Speed, World::Item, World::Line}) {
        RecordArray<int> counts;
        int specialCount = 0;
        for (const StageList& list : lists) {
            if (list.world != world) continue;
            const int count = static_cast<int>(list.stages.size());
            if (list.isSpecial) {
                specialCount = count;
            } else {
                // The lists come in the order of their chapters, so the position in counts is the
                // chapter.
                counts.push_back(count);
            }
        }
        const auto table = content / "tables" / fmt::format("data_struct{}.json", WorldSuffix(world));
        if (ReadJson<StageStruct>(table).stageCounts != counts) {
            throw ContentError(table, fmt::format("the lists of stages hold [{}]", fmt::join(counts, ", ")));
        }
        if (world != World::Speed) continue;
        // The special list carries World::Speed, so its count is known in this pass. Three
        // chapters need 6 special stages, and the limit of 20 is reached with ten chapters.
        if (specialCount != std::ssize(counts) * kSpecialStagesPerChapter || specialCount > kSpecialStagesPerSheet) {
            throw ContentError(
                content / "stages/special.stages",
                "needs two stages for each chapter of the speed world, and no more than one sheet holds");
        }
    }
}

}  // namespace pack
