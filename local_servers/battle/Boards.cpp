#include "local_servers/battle/Boards.h"

#include <algorithm>
#include <map>
#include <vector>

#include "data/BattlePictures.h"
#include "data/Elimination.h"
#include "data/StageLibrary.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kDraws = 12;
constexpr int kFewestLines = 10;

// The first chapter begins with the small pictures of the lessons.
constexpr int kFirstChapter = 1;
constexpr int kLastChapterOfFour = 3;

/// The picture of each mode's rounds in the battle last opened, so that the next one shows another.
struct LastPictures {
    std::map<int, std::vector<int>> byMode;
    RECORD("LastBattlePictures", byMode)
};

/// A battle of four names a chapter, whose pictures are the four boards; every other battle names one picture.
std::vector<int> PicturesFor(GameMode mode, int round) {
    std::vector<int> maps;
    if (mode == OneMessage::C4_MODE) {
        for (int chapter = kFirstChapter; chapter <= kLastChapterOfFour; ++chapter) maps.push_back(chapter);
    } else {
        for (int stage = 0; stage < Define::kStagesPerChapter; ++stage)
            maps.push_back((kFirstChapter + round) * Define::kStagesPerChapter + stage);
    }
    return maps;
}

OneMessage::MapInfo Draw(Dice& dice, const std::vector<int>& maps) {
    OneMessage::MapInfo map;
    map.set_seed(dice.Between(0, BattlePictures::kSeeds - 1));
    map.set_map(dice.Pick(maps));
    return map;
}

bool IsPoor(const FrameData& picture) {
    return picture.AllLineCount() < kFewestLines || FindAmbiguousLine(picture);
}

}  // namespace

OneMessage::MapInfo Boards::Choose(Realm& realm, GameMode mode, int round) {
    std::vector<int>& last = Stored<LastPictures>(realm).byMode[mode];
    last.resize(std::max(last.size(), static_cast<size_t>(round) + 1), -1);
    std::vector<int> maps = PicturesFor(mode, round);
    std::erase(maps, last[round]);  // there are always others

    OneMessage::MapInfo best;
    int64_t fewestPoor = INT64_MAX;
    for (int draw = 0; draw < kDraws && fewestPoor > 0; ++draw) {
        const OneMessage::MapInfo map = Draw(realm.dice, maps);
        const int64_t poor = std::ranges::count_if(Cut(realm.stages, mode, map), IsPoor);
        if (poor >= fewestPoor) continue;
        best = map;
        fewestPoor = poor;
    }
    last[round] = best.map();
    return best;
}

std::vector<FrameData> Boards::Cut(StageLibrary& stages, GameMode mode, const OneMessage::MapInfo& map) {
    if (mode != OneMessage::C4_MODE) {
        return {BattlePictures::ForRound(stages.GetStageData(map.map())->frameData.ToColorGrid(), map.seed())};
    }
    std::vector<FrameData> boards;
    for (int seat = 0; seat < BattlePictures::kBoardsOfFour; ++seat) {
        const StagePtr stage = stages.GetStageData(World::Speed, map.map(), seat);
        boards.push_back(BattlePictures::ForOneOfFour(stage->frameData.ToColorGrid(), map.seed()));
    }
    return boards;
}

}  // namespace servers
