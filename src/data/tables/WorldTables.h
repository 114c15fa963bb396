// The three worlds and the table records of their chapters.
#pragma once

#include "engine/core/Math.h"
#include "foundation/Record.h"

// Numbered as in the player's settings.
enum class World { Speed, Item, Line };

namespace PuzzleData {

struct ChapterData {
    int restrictMedal = 0;  // medals needed to open the chapter
    RECORD("PuzzleData.ChapterData", restrictMedal)
};

struct StageStruct {
    RecordArray<int> stageCounts;  // by chapter
    RECORD("PuzzleData.StageStruct", stageCounts)
};

// The cloud positions of one chapter of the world map.
struct CloudData {
    RecordArray<Vec2> data;
    RECORD("PuzzleData.CloudData", data)
};

}  // namespace PuzzleData

using PuzzleData::ChapterData;
using PuzzleData::CloudData;
using PuzzleData::StageStruct;
