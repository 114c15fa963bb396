// Lays every stage's knitted picture out on contact sheets, to look them over: each at the size of the album's frame
// and at a board's. Run by hand after the stages step, as `tasselkin-pack contact`; it writes packed/contact/ next to
// resources/: page_<n>.png, and pages.txt naming the pictures of each page row by row.
#include "data/GridBitmap.h"
#include "data/Language.h"
#include "data/StageLibrary.h"
#include "tools/pack/art/Artist.h"
#include "tools/pack/stages/StageList.h"
#include "tools/pack/tables/ContentFiles.h"

namespace pack {
namespace {

constexpr int kAlbumPixels = 84;   // the photo frame's picture, inside its inset
constexpr int kBoardPixels = 168;  // a board shown in a small window
constexpr int kStitchPixels = 16;
constexpr int kGap = 8;
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr Color32 kPage = {250, 247, 240, 255};
constexpr Color32 kAlbumGround = {216, 238, 250, 255};
constexpr Color32 kBoardGround = {255, 253, 248, 255};

struct Shot {
    std::string name;
    Bitmap knitted;
};

// As large as it fits in a square of that side, in its middle, on that ground.
Bitmap Framed(const Bitmap& picture, int side, Color32 ground) {
    const float scale = static_cast<float>(side) / std::max(picture.Width(), picture.Height());
    const Bitmap small = picture.Resized(std::max(1, static_cast<int>(picture.Width() * scale)),
                                         std::max(1, static_cast<int>(picture.Height() * scale)));
    Bitmap frame(side, side, ground);
    frame.Blend(small, (side - small.Width()) / 2, (side - small.Height()) / 2);
    return frame;
}

std::vector<Shot> TakeShots(const Folders& folders) {
    Artist artist(folders.content);
    std::vector<Shot> shots;
    for (const StageList& list : ReadStageLists(folders.content)) {
        std::vector<StagePtr> stages;  // the special stages are in several files
        for (int part = 0; stages.size() < list.stages.size(); ++part) {
            const std::string path =
                list.isSpecial ? StageLibrary::BigStagePath(part) : StageLibrary::ChapterPath(list.world, list.chapter);
            const std::optional<Bytes> bytes = Files::Read(folders.resources / path);
            if (!bytes) throw ContentError(folders.resources / path, "is missing: run the stages step first");
            std::ranges::move(StageLibrary::ReadStageFile(*bytes), std::back_inserter(stages));
            if (!list.isSpecial) break;
        }
        for (size_t i = 0; i < list.stages.size() && i < stages.size(); ++i) {
            const Bitmap grid = ToBitmap(stages[i]->frameData.ToColorGrid());
            shots.push_back(
                {fmt::format("{} {}: {}", list.file.filename().string(), i, list.stages[i].names[Language::English]),
                 artist.Knit(grid, kStitchPixels)});
        }
    }
    return shots;
}

void MakeContactSheets(const Folders& folders) {
    const std::vector<Shot> shots = TakeShots(folders);
    const std::filesystem::path out = folders.scratch / "contact";
    const int tileWidth = kAlbumPixels + kGap + kBoardPixels;
    const int perPage = kColumns * kRows;
    std::string index;
    for (int page = 0; page * perPage < std::ssize(shots); ++page) {
        Bitmap sheet(kGap + kColumns * (tileWidth + kGap), kGap + kRows * (kBoardPixels + kGap), kPage);
        index += fmt::format("page_{}.png\n", page);
        for (int i = page * perPage; i < (page + 1) * perPage && i < std::ssize(shots); ++i) {
            const int column = (i - page * perPage) % kColumns;
            const int row = (i - page * perPage) / kColumns;
            const int x = kGap + column * (tileWidth + kGap);
            const int y = kGap + (kRows - 1 - row) * (kBoardPixels + kGap);  // bitmaps run from the bottom
            sheet.Paste(Framed(shots[i].knitted, kAlbumPixels, kAlbumGround), x, y);
            sheet.Paste(Framed(shots[i].knitted, kBoardPixels, kBoardGround), x + kAlbumPixels + kGap, y);
            index += fmt::format("  row {} column {}: {}\n", row, column, shots[i].name);
        }
        WriteAsset(out / fmt::format("page_{}.png", page), sheet.EncodePng());
    }
    Files::WriteText(out / "pages.txt", index);
}

const PackStep step("contact", MakeContactSheets);

}  // namespace
}  // namespace pack
