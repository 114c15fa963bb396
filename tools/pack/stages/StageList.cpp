/*
 * Reads the stage lists under content/stages into StageList records that the later steps share.
 * ReadStageLists goes through each world's chapter files in order and then the special list, and
 * ReadLine adds a theme or a stage for each source line. A stage gets its number from its place in
 * the list, so moving a line renumbers the stages. The pictures are compared only when all lists
 * are read, since a repeat may be in another list.
 */
#include "tools/pack/stages/StageList.h"

#include <set>

#include "data/Define.h"
#include "data/Language.h"
#include "data/MapCreater.h"
#include "data/StageLibrary.h"
#include "tools/pack/stages/SourceLines.h"
#include "tools/pack/stages/StageChecks.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<World, const char*> kWorldNames[] = {
    {World::Speed, "speed"}, {World::Item, "item"}, {World::Line, "line"}};
constexpr int kMostColors = 16;
constexpr int kLongestLine = 15;

int FirstNumber(const StageList& list) {
    if (list.isSpecial) return Define::bigStageStartIdx;
    return StageLibrary::FirstStage(list.world) + list.chapter * Define::kStagesPerChapter;
}

// The first field says what the line is, and the rest are names in the order of the languages. The
// first field is "theme", a glyph or .grid file with three numbers, or a .grid file alone.
void ReadLine(StageList& list, std::string_view line, int lineNumber) {
    const std::vector<std::string_view> fields = Split(line, '|');
    Require(fields.size() == 1 + Language::Count, "needs a name in each of the five languages");
    Names names;
    for (const std::string_view name : std::span(fields).subspan(1)) names.emplace_back(Trim(name));

    const std::vector<std::string_view> words = Words(fields[0]);
    if (words.size() == 1 && words[0] == "theme") {
        list.theme = names;
        return;
    }
    StageEntry entry;
    // Only stages are counted, so a theme line takes no number. The third stage of chapter 1 is
    // FirstStage + kStagesPerChapter + 2.
    entry.number = FirstNumber(list) + static_cast<int>(list.stages.size());
    entry.sourceLine = lineNumber;
    entry.names = names;
    const bool isDrawing = !words.empty() && words[0].ends_with(".grid");
    if (isDrawing) entry.drawing = list.file.parent_path() / "drawn" / words[0];
    // A .grid file alone leaves longestLine at 0, which DrawPicture takes to mean that the drawing
    // has its own lines.
    if (!isDrawing || words.size() != 1) {
        Require(words.size() == 4, "needs a glyph, a side, a count of colours and the longest line, or a .grid file");
        if (!isDrawing) entry.glyph = words[0];
        entry.side = NumberWithin(words[1], 1, MapCreater::kMaxSide);
        entry.colorCount = NumberWithin(words[2], 1, kMostColors);
        // The least is 4, because Cut tries limits only while they are above kShortestLine and
        // would make no attempt at 3.
        entry.longestLine = NumberWithin(words[3], kShortestLine + 1, kLongestLine);
    }
    list.stages.push_back(entry);
}

void CheckPicturesDiffer(const std::vector<StageList>& lists) {
    std::set<std::string> used;
    for (const StageList& list : lists) {
        for (const StageEntry& entry : list.stages) {
            // Either the glyph or the drawing is empty, so the joined text is the one that is set.
            // Side and colours are left out: the same glyph at another size is still a repeat.
            const bool isNew = used.insert(entry.glyph + entry.drawing.string()).second;
            AtLine(list.file, entry.sourceLine, [&] { Require(isNew, "another stage has this picture"); });
        }
    }
}

}  // namespace

// The speed world's suffix is empty, so its names have none: chapter 0 has the theme key
// "_chapter_name_0" there and "_chapter_name_im_0" in the item world.
const char* WorldSuffix(World world) {
    return world == World::Speed ? "" : world == World::Item ? "_im" : "_line";
}

std::string StageList::ThemeKey() const {
    return fmt::format("_chapter_name{}_{}", WorldSuffix(world), chapter);
}

std::string StageList::IconSheet() const {
    return isSpecial ? "img_icon/ic_bigstage_0" : fmt::format("img_icon/ic_chapter{}_{}", WorldSuffix(world), chapter);
}

std::vector<StageList> ReadStageLists(const fs::path& content) {
    std::vector<StageList> lists;
    // Returns false only when there is no such file, which ends the count of chapters below.
    // Faults in a file that exists are thrown.
    const auto add = [&](const std::string& name, World world, int chapter, bool isSpecial) {
        StageList list{content / "stages" / (name + ".stages"), world, chapter, isSpecial, {}, {}};
        if (!fs::exists(list.file)) return false;
        ForEachLine(list.file, [&](std::string_view line, int lineNumber) { ReadLine(list, line, lineNumber); });
        if (!isSpecial && list.theme.empty()) throw ContentError(list.file, "has no theme");
        lists.push_back(list);
        return true;
    };
    for (const auto& [world, name] : kWorldNames) {
        // With speed_0, speed_1 and speed_3 present, the search stops at the missing speed_2 and
        // speed_3 is not read.
        int chapter = 0;
        while (add(fmt::format("{}_{}", name, chapter), world, chapter, false)) ++chapter;
    }
    // The special list may be absent here; CheckAgainstTables then finds a count of 0.
    add("special", World::Speed, 0, true);
    CheckPicturesDiffer(lists);
    return lists;
}

}  // namespace pack
