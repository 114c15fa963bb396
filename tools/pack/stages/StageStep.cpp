// Makes the stage files and their icon sheets from content/stages. A list is packed again only when it, one of its
// drawings or the rules change, and each on a thread of its own.
#include <future>

#include "data/Define.h"
#include "data/Elimination.h"
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "data/RuleData.h"
#include "data/StageLibrary.h"
#include "tools/pack/art/Artist.h"
#include "tools/pack/art/ColorGrid.h"
#include "tools/pack/art/Glyph.h"
#include "tools/pack/art/SheetFile.h"
#include "tools/pack/stages/Drawing.h"
#include "tools/pack/stages/SourceLines.h"
#include "tools/pack/stages/StageChecks.h"
#include "tools/pack/tables/ContentFiles.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Part of every stamp, so raising it packs all lists again. A change to the code alone does not
// alter a stamp.
constexpr int kPackingVersion = 1;  // raise it when the same sources are to give other stages
constexpr const char* kRulesFile = "tables/ruledata.json";
constexpr const char* kStitchFile = "art/ui/stitch.svg";
constexpr int kIconPixels = 256;
constexpr int kSpecialIconPixels = 440;

// The line world accepts any route that fills the picture, so there the first cut will do.
FrameData Cut(const ColorGrid& grid, const StageEntry& entry, World world) {
    // Tries every pattern at the longest limit before going one shorter, so the stage keeps the
    // longest limit that works. With a longestLine of 5, the limits are 5 and then 4.
    for (int limit = entry.longestLine; limit > kShortestLine; --limit) {
        for (int attempt = 0; attempt < MapCreater::kRandomPatterns; ++attempt) {
            // The stage's own number picks the first pattern, so stages next to each other start
            // from different ones and a repeated run makes the same choice. The modulo wraps
            // round, so each pattern is tried once for each limit.
            const MapCreater cutter((entry.number + attempt) % MapCreater::kRandomPatterns);
            FrameData picture = cutter.MakeFrameData(grid, limit);
            if (world == World::Line || !FindAmbiguousLine(picture)) return picture;
        }
    }
    throw std::runtime_error("no cut of it can be solved without guessing");
}

// There are three ways to a picture: a glyph is reduced and cut, a drawing with lines is taken as
// it is, and a drawing without lines is cut like a glyph. The glyph bitmap is empty for the last
// two and isn't used.
FrameData DrawPicture(const StageEntry& entry, const Bitmap& glyph, World world) {
    if (entry.drawing.empty()) return Cut(ToColorGrid(ReduceToGrid(glyph, entry.side, entry.colorCount)), entry, world);
    FrameData drawing = ReadDrawing(entry.drawing);
    if (entry.longestLine == 0) return drawing;
    // Cutting starts from the colours alone, so lines drawn by hand would be lost without a word.
    Require(drawing.lineDatas.empty(), "the drawing has lines of its own, so it takes no longest line");
    Require(drawing.width == entry.side && drawing.height == entry.side, "the drawing is not of that side");
    // Transparent groups don't count as a colour. ReadDrawing makes one group for each colour, so
    // counting groups is enough.
    const auto colors =
        std::ranges::count_if(drawing.fixedData, [](const FixedData& group) { return group.color.a > 0; });
    Require(colors <= entry.colorCount, "the drawing has more colours than that");
    return Cut(drawing.ToColorGrid(), entry, world);
}

StageData MakeStage(const StageEntry& entry, const Bitmap& glyph, World world, const RuleData& rules) {
    StageData stage;
    stage.frameData = DrawPicture(entry, glyph, world);
    stage.frameName = entry.NameKey();
    // The time is worked out from the finished picture, and must be set before CheckStage compares
    // it with the number of lines. The line world takes the puzzle time too.
    stage.playTime = world == World::Item ? rules.GetItemWorldBaseTime(stage.frameData)
                                          : rules.GetPuzzleWorldBaseTime(stage.frameData);
    CheckStage(stage, entry.number);
    return stage;
}

// The index is the place within the list. Special stages are spread over several files,
// kBigStagesPerFile in each, while a chapter is always one file.
std::string StageFile(const StageList& list, int index) {
    return list.isSpecial ? StageLibrary::BigStagePath(index / Define::kBigStagesPerFile)
                          : StageLibrary::ChapterPath(list.world, list.chapter);
}

void WriteStages(const Folders& folders, const StageList& list, const std::vector<StageData>& stages) {
    std::map<std::string, Bytes> files;
    // Looking up a path for the first time creates its empty buffer, and later stages append to
    // it. Stages thus keep the order of the list within each file.
    for (int i = 0; i < std::ssize(stages); ++i) stages[i].Write(files[StageFile(list, i)]);
    for (const auto& [path, bytes] : files) WriteAsset(folders.resources / path, bytes);
}

void WriteIcons(const Folders& folders, const StageList& list, const std::vector<StageData>& stages) {
    Artist artist(folders.content);
    std::vector<Picture> icons;
    for (const StageData& stage : stages) {
        const Bitmap grid = ToBitmap(stage.frameData.ToColorGrid());
        // The division rounds down to whole pixels for a stitch: a picture 30 cells long gets 256
        // / 30 = 8. The longer side decides, so both sides fit.
        const int stitch = (list.isSpecial ? kSpecialIconPixels : kIconPixels) / std::max(grid.Width(), grid.Height());
        icons.push_back({.name = fmt::format("stage_{}", icons.size()), .bitmap = artist.Knit(grid, stitch)});
    }
    WriteSheet(folders.resources, list.IconSheet(), icons);
}

// Empty for a hand-drawn stage.
std::vector<Bitmap> DrawGlyphs(const StageList& list) {
    // Keeps one entry for each stage, empty ones included, because PackList finds a stage's glyph
    // by the same index.
    std::vector<Bitmap> glyphs;
    for (const StageEntry& entry : list.stages) {
        const auto draw = [&] { return entry.drawing.empty() ? DrawGlyph(entry.glyph) : Bitmap(); };
        glyphs.push_back(AtLine(list.file, entry.sourceLine, draw));
    }
    return glyphs;
}

// Makes and checks all stages of the list before writing, so a stage that fails leaves the earlier
// output files untouched.
void PackList(const Folders& folders, const StageList& list, const std::vector<Bitmap>& glyphs, const RuleData& rules) {
    std::vector<StageData> stages;
    for (size_t i = 0; i < list.stages.size(); ++i) {
        const auto make = [&] { return MakeStage(list.stages[i], glyphs[i], list.world, rules); };
        stages.push_back(AtLine(list.file, list.stages[i].sourceLine, make));
    }
    CheckChapter(list, stages);
    WriteStages(folders, list, stages);
    WriteIcons(folders, list, stages);
}

// Covers the text of everything the list is made from: the list, the rules, the stitch picture and
// its drawings. A new source that affects the stages or icons has to be added here, or changes to
// it go unnoticed.
std::string Stamp(const Folders& folders, const StageList& list) {
    std::vector<fs::path> sources = {list.file, folders.content / kRulesFile, folders.content / kStitchFile};
    for (const StageEntry& entry : list.stages) {
        if (!entry.drawing.empty()) sources.push_back(entry.drawing);
    }
    std::string contents;
    for (const fs::path& source : sources) contents += Files::ReadText(source).value_or("");
    // The hash is only compared with an earlier stamp. Another standard library may give other
    // values, which costs no more than packing again.
    return fmt::format("{} {}", kPackingVersion, std::hash<std::string>()(contents));
}

void PackStages(const Folders& folders) {
    const std::vector<StageList> lists = ReadStageLists(folders.content);
    CheckAgainstTables(lists, folders.content);
    const auto rules = ReadJson<RuleData>(folders.content / kRulesFile);

    // Declared after lists and rules, which the jobs use by reference. If something throws, the
    // futures are destroyed first, and those from std::async wait for their threads.
    std::vector<std::future<void>> jobs;
    for (const StageList& list : lists) {
        const fs::path stampFile = folders.scratch / "stage_lists" / list.file.stem();
        const std::string stamp = Stamp(folders, list);
        // The first stage file must exist as well, so deleting it is enough to have the list
        // packed again.
        if (Files::ReadText(stampFile) == stamp && fs::exists(folders.resources / StageFile(list, 0))) continue;
        // The old stamp goes before the work starts and the new one comes after it. A run that
        // fails or is broken off leaves no stamp, so the next run packs this list again.
        fs::remove(stampFile);
        // The glyphs are drawn here, since every thread would load the font for itself.
        jobs.push_back(std::async(std::launch::async, [&, stampFile, stamp, glyphs = DrawGlyphs(list)] {
            PackList(folders, list, glyphs, rules);
            Files::WriteText(stampFile, stamp);
        }));
    }
    // get() rethrows what a job threw. The first failing list in order is the one reported, though
    // other lists may have finished and stamped their work.
    for (std::future<void>& job : jobs) job.get();
}

const PackStep step("stages", PackStages);

}  // namespace
}  // namespace pack
