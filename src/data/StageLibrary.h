// The built-in stages, read from their files on demand. A missing or damaged file throws. One thread per library.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/AssetReader.h"
#include "data/FrameData.h"
#include "data/tables/WorldTables.h"

// Shared, because a stage in play may outlive its chapter's place in the cache.
using StagePtr = std::shared_ptr<const StageData>;

struct ChapterStage {
    int chapter = 0;  // Define::bigStageStartIdx for a special stage
    int stage = 0;
    bool operator==(const ChapterStage&) const = default;
};

class StageLibrary {
public:
    explicit StageLibrary(AssetReader read) : read(std::move(read)) {}

    // Global stage numbers. Special stages lie in the speed world.
    static int FirstStage(World world);
    static World WorldOf(int stageNumber);
    static bool IsBigStage(int stageNumber);
    static ChapterStage GetChapterStageValue(int stageNumber);

    static std::string ChapterPath(World world, int chapterIdx);
    static std::string BigStagePath(int fileNo);
    static std::vector<StagePtr> ReadStageFile(ByteView file);

    // Null when the chapter has no stage at that index.
    StagePtr GetStageData(World world, int chapterIdx, int stageIdx);
    StagePtr GetStageData(int stageNumber);

    // These two bypass the cache, and throw when the file has no such stage.
    StagePtr GetBigStageData(int stageNumber) const;
    StagePtr GetNonCheckStageData(int chapterNo, int stageIdx) const;

    // What the local servers' made-up players publish. Their names are plain titles.
    static constexpr const char* kGallerySamplesPath = "gallery/samples";
    const std::vector<StagePtr>& GallerySamples();

private:
    struct Chapter {
        int index;
        std::vector<StagePtr> stages;
    };

    Bytes ReadFile(const std::string& path) const;

    AssetReader read;
    std::vector<StagePtr> gallerySamples;
    std::array<std::deque<Chapter>, 3> cache;  // by world, oldest first
};
