/*
 * Maps global stage numbers to a world, chapter and index, and reads the stages from their files.
 * GetStageData goes through a small cache of whole chapters for each world, which it fills on a
 * miss. Special stages branch off before the chapter arithmetic and come from files of their own.
 * All file access passes through ReadFile, which turns a missing file into an exception.
 */
#include "data/StageLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Define.h"

namespace {

// For each world separately.
constexpr size_t kCachedChapters = 6;

// This array and the next are indexed by the value of World, so their order has to follow the
// enum.
constexpr std::array kFirstStages{0, Define::itemStageStartIdx, Define::lineStageStartIdx};
constexpr std::array kChapterPrefixes{"data/data_", "data/data_im_", "data/data_line_"};

// A stage's position is known only after reading those before it, so they are parsed and thrown
// away. Without the check, a negative index would skip nothing and return the first stage.
StagePtr ReadStage(ByteView file, int stageIdx) {
    if (stageIdx < 0) throw std::out_of_range("negative stage index");
    size_t position = 0;
    for (int skipped = 0; skipped < stageIdx; ++skipped) StageData::Read(file, position);
    return std::make_shared<StageData>(StageData::Read(file, position));
}

}  // namespace

int StageLibrary::FirstStage(World world) {
    return kFirstStages.at(static_cast<size_t>(world));
}

World StageLibrary::WorldOf(int stageNumber) {
    if (stageNumber >= Define::lineStageStartIdx) return World::Line;
    return stageNumber >= Define::itemStageStartIdx ? World::Item : World::Speed;
}

bool StageLibrary::IsBigStage(int stageNumber) {
    return stageNumber >= Define::bigStageStartIdx && stageNumber < Define::itemStageStartIdx;
}

// For a special stage the chapter is only a marker and must not be used to build a chapter path.
ChapterStage StageLibrary::GetChapterStageValue(int stageNumber) {
    if (IsBigStage(stageNumber)) return {Define::bigStageStartIdx, stageNumber - Define::bigStageStartIdx};
    const int index = stageNumber - FirstStage(WorldOf(stageNumber));
    return {index / Define::kStagesPerChapter, index % Define::kStagesPerChapter};
}

std::string StageLibrary::ChapterPath(World world, int chapterIdx) {
    return fmt::format("{}{}", kChapterPrefixes.at(static_cast<size_t>(world)), chapterIdx);
}

std::string StageLibrary::BigStagePath(int fileNo) {
    return fmt::format("data/big_data_{}", fileNo);
}

// Stages follow one another without a count, and each read moves the position to the next. An
// empty file gives an empty list.
std::vector<StagePtr> StageLibrary::ReadStageFile(ByteView file) {
    std::vector<StagePtr> stages;
    for (size_t position = 0; position < file.size();) {
        stages.push_back(std::make_shared<StageData>(StageData::Read(file, position)));
    }
    return stages;
}

StagePtr StageLibrary::GetStageData(World world, int chapterIdx, int stageIdx) {
    std::deque<Chapter>& chapters = cache.at(static_cast<size_t>(world));
    if (std::ranges::count(chapters, chapterIdx, &Chapter::index) == 0) {
        // The file is read before anything is added, so a failed read leaves the cache as it was.
        // A hit does not renew a chapter's place: the one loaded first goes first, never the one
        // just added.
        chapters.push_back({chapterIdx, ReadStageFile(ReadFile(ChapterPath(world, chapterIdx)))});
        if (chapters.size() > kCachedChapters) chapters.pop_front();
    }
    const std::vector<StagePtr>& stages = std::ranges::find(chapters, chapterIdx, &Chapter::index)->stages;
    // An index past the end gives null, while a negative one passes this test and makes at()
    // throw.
    return stageIdx < std::ssize(stages) ? stages.at(stageIdx) : nullptr;
}

StagePtr StageLibrary::GetStageData(int stageNumber) {
    if (IsBigStage(stageNumber)) return GetBigStageData(stageNumber);
    const auto [chapter, stage] = GetChapterStageValue(stageNumber);
    return GetStageData(WorldOf(stageNumber), chapter, stage);
}

// Reads and parses the whole file at each call, so callers should hold on to the result.
StagePtr StageLibrary::GetBigStageData(int stageNumber) const {
    const int index = stageNumber - Define::bigStageStartIdx;
    return ReadStageFile(ReadFile(BigStagePath(index / Define::kBigStagesPerFile)))
        .at(index % Define::kBigStagesPerFile);
}

StagePtr StageLibrary::GetNonCheckStageData(int chapterNo, int stageIdx) const {
    return ReadStage(ReadFile(ChapterPath(World::Speed, chapterNo)), stageIdx);
}

Bytes StageLibrary::ReadFile(const std::string& path) const {
    std::optional<Bytes> file = read(path);
    if (!file) throw std::runtime_error("the stage file " + path + " is missing");
    return std::move(*file);
}

// Loaded at the first call. The reference points into the library and must not outlive it.
const std::vector<StagePtr>& StageLibrary::GallerySamples() {
    if (gallerySamples.empty()) gallerySamples = ReadStageFile(ReadFile(kGallerySamplesPath));
    return gallerySamples;
}
