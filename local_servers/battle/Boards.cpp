#include "local_servers/battle/Boards.h"

#include <algorithm>

#include "data/BattlePictures.h"
#include "data/Elimination.h"
#include "data/StageLibrary.h"

namespace servers {
namespace {

constexpr int kDraws = 12;
constexpr int kFewestLines = 10;

// The first chapter begins with the small pictures of the lessons.
constexpr int kFirstChapter = 1;
constexpr int kLastChapterOfFour = 3;

OneMessage::MapInfo Draw(Dice& dice, GameMode mode, int round) {
    OneMessage::MapInfo map;
    map.set_seed(dice.Between(0, BattlePictures::kSeeds - 1));
    map.set_map(mode == OneMessage::C4_MODE ? dice.Between(kFirstChapter, kLastChapterOfFour)
                                            : (kFirstChapter + round) * Define::kStagesPerChapter +
                                                  dice.Between(0, Define::kStagesPerChapter - 1));
    return map;
}

bool IsPoor(const FrameData& picture) {
    return picture.AllLineCount() < kFewestLines || FindAmbiguousLine(picture);
}

}  // namespace

OneMessage::MapInfo Boards::Choose(Realm& realm, GameMode mode, int round) {
    OneMessage::MapInfo best;
    int64_t fewestPoor = INT64_MAX;
    for (int draw = 0; draw < kDraws && fewestPoor > 0; ++draw) {
        const OneMessage::MapInfo map = Draw(realm.dice, mode, round);
        const int64_t poor = std::ranges::count_if(Cut(realm.stages, mode, map), IsPoor);
        if (poor >= fewestPoor) continue;
        best = map;
        fewestPoor = poor;
    }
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
