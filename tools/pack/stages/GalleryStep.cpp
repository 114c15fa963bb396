// Makes the stages that the local servers' made-up players publish, from content/gallery/samples.txt.
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "data/StageLibrary.h"
#include "data/UserStageRules.h"
#include "engine/text/Unicode.h"
#include "tools/pack/art/ColorGrid.h"
#include "tools/pack/art/Glyph.h"
#include "tools/pack/stages/SourceLines.h"
#include "tools/pack/tables/ContentFiles.h"

namespace pack {
namespace {

constexpr int kMostColors = 16;

// Parses one sample and throws on the first thing wrong with it; ForEachLine adds the file and
// line number to the message.
StageData MakeSample(std::string_view line) {
    const auto halves = Split(line, '|');
    Require(halves.size() == 2, "a sample is \"glyph side colours difficulty | title\"");
    const auto words = Split(Trim(halves[0]), ' ');
    Require(words.size() == 4, "a sample needs a glyph and three numbers");
    const int side = NumberWithin(words[1], 1, UserStageRules::canvasSizes.back());
    Require(UserStageRules::IsCanvasSize(side, side), "the editor has no canvas of that size");
    // An index into the difficulties, counted from 0, not the difficulty itself.
    const int difficulty = NumberWithin(words[3], 0, std::ssize(UserStageRules::difficultys) - 1);

    StageData sample{.frameName = std::string(Trim(halves[1]))};
    // Two separate limits: the bytes that the stage's name may take, and the length in UTF-16
    // units that the rules allow. A title outside ASCII can meet one and break the other.
    Require(sample.frameName.size() <= StageData::kNameSize &&
                Unicode::Utf16Length(sample.frameName) <= UserStageRules::nameLimit,
            "the title is too long");
    // The glyph is reduced to side by side cells first, and the lines are then cut from that grid.
    // The fixed 0 for MapCreater keeps the choice of pattern the same for every sample.
    const Bitmap cells = ReduceToGrid(DrawGlyph(std::string(words[0])), side, NumberWithin(words[2], 2, kMostColors));
    sample.frameData = MapCreater(0).MakeFrameData(ToColorGrid(cells), UserStageRules::difficultys[difficulty]);
    Require(sample.frameData.AllLineCount() >= UserStageRules::kFewestLines, "it has too few lines");
    return sample;
}

// The samples are written one after another into a single buffer, in the order of the text file.
// One bad line throws before WriteAsset, so nothing is written then.
void PackGallery(const Folders& folders) {
    Bytes file;
    ForEachLine(folders.content / "gallery/samples.txt",
                [&](std::string_view line, int) { MakeSample(line).Write(file); });
    WriteAsset(folders.resources / StageLibrary::kGallerySamplesPath, file);
}

const PackStep step("gallery", PackGallery);

}  // namespace
}  // namespace pack
