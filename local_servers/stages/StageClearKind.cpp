// Clearing a built-in stage: the result, its prize, the reward of a finished chapter, and the missions.
#include <algorithm>
#include <limits>

#include "data/StageLibrary.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/stages/PlayRewards.h"
#include "local_servers/stages/Progress.h"

namespace servers {
namespace {

// What a clear earns before medals: a replay pays a third of a first clear's Vorava and half its
// pass experience.
constexpr PlayPrize kFirstClear{.vorava = 150, .passExp = 20};
constexpr PlayPrize kReplay{.vorava = 50, .passExp = 10};
constexpr PlayPrize kFirstSpecialClear{.vorava = 1000, .passExp = 50, .rewardBox = ItemID::BoxGold};
constexpr int kVoravaPerMedal = 30;
constexpr int kStagesPerBronzeBox = 5;
constexpr int kStagesPerSilverBox = 10;

constexpr KeyToIntegerValue kChapterReward[] = {
    {ItemID::Vorava, 1000}, {ItemID::Beads, 10}, {ItemID::InItem_Linestage_Hint, 2}};

// An ordinary stage 9 cleared for the first time with 2 medals gives 150 + 2 * 30 = 210 Vorava
// and, as 9 + 1 divides by 10, a silver box. Stage 4 gives a bronze one, and stage 5 none.
PlayPrize PrizeFor(int stage, bool isFirst, int medals) {
    // This prize is fixed, so medals add nothing to it. A replay of a special stage falls through
    // to the ordinary replay prize, where they do.
    if (isFirst && StageLibrary::IsBigStage(stage)) return kFirstSpecialClear;

    PlayPrize prize = isFirst ? kFirstClear : kReplay;
    prize.vorava += medals * kVoravaPerMedal;
    if (isFirst && (stage + 1) % kStagesPerBronzeBox == 0) {
        prize.rewardBox = (stage + 1) % kStagesPerSilverBox == 0 ? ItemID::BoxSilver : ItemID::BoxBronz;
    }
    return prize;
}

// Stage numbers count from 0, hence the + 1. Special stages stand outside the chapters.
bool EndsChapter(int stage) {
    return !StageLibrary::IsBigStage(stage) && (stage + 1) % Define::kStagesPerChapter == 0;
}

void GiveChapterReward(const Account& account, AddReward& reward) {
    for (const auto& [id, count] : kChapterReward) *reward.add_itemcontent() = Inventory(account).Give(id, count).item;

    std::vector<int> plainFurniture;
    for (const FurnitureData& data : account.realm.tables.furnitureDatas) {
        if (data.rate <= FurnitureRate::Low && data.id != Define::Furniture_PhotoFrame_ID) {
            plainFurniture.push_back(data.id);
        }
    }
    // With no furniture to draw from, the reward is the items alone, which have been given by now.
    if (plainFurniture.empty()) return;
    *reward.add_furnitureinfo() = Furniture(account).AddPiece(account.realm.dice.Pick(plainFurniture));
}

void CountForMissions(const Account& account, int stage, bool isFirst, int score) {
    const Missions missions(account);
    const bool isSpecial = StageLibrary::IsBigStage(stage);
    // Each clear counts twice, once for missions about any stage and once for those about its own
    // kind.
    for (const StageType type : {StageType::ALL, isSpecial ? StageType::SPECIAL : StageType::NORMAL}) {
        missions.Count(AchievementType::STAGE_CLEAR, static_cast<int>(type));
    }
    if (isFirst && EndsChapter(stage)) missions.Count(AchievementType::CHAPTER_COMPLETE);

    const World world = StageLibrary::WorldOf(stage);
    // These stages have no target score to reach. The others can count towards it on replays too.
    if (isSpecial || world == World::Line) return;
    const StagePtr data = account.realm.stages.GetStageData(stage);
    if (score >= account.realm.tables.ruleData.GetFinalTargetScore(data->frameData, world)) {
        missions.Count(AchievementType::TARGET_SCORE_COMPLETE);
    }
}

void ClearStage(const Account& account, const OneMessage::StageClear& request, OneMessage::StageClear& reply) {
    const GameTables& tables = account.realm.tables;
    const int stage = request.stageid();
    const Progress progress(account);
    // The medals come from the client and multiply the prize, so they are bounded before anything
    // is recorded or given.
    Require(Progress::Exists(tables, stage) && request.medal() >= 0 && request.medal() <= Progress::kMostMedals);
    Require(!StageLibrary::IsBigStage(stage) || progress.ResultOf(stage).isBought,
            OneMessage::RESULT_ERROR_REQUIREMENT);

    // Read before RecordClear takes in this clear, because the prize, the chapter's reward and the
    // missions depend on how the stage stood until now.
    const bool isFirst = !progress.ResultOf(stage).isCleared;
    const bool inLineWorld = StageLibrary::WorldOf(stage) == World::Line;
    // Clamped while still 64 bits wide, so that a negative time becomes 0 and a huge one the
    // largest int, rather than wrapping in the cast.
    const auto playTime = static_cast<int>(std::clamp<int64_t>(request.playtime(), 0, std::numeric_limits<int>::max()));
    // The result kept for a stage is a time in the line world and a score elsewhere.
    progress.RecordClear(stage, request.medal(), inLineWorld ? playTime : request.score());
    // A finished stage is no longer one that StartStage could resume.
    progress.record.interruptedStage = Progress::kNoStage;

    PlayRewards::Give(account, PrizeFor(stage, isFirst, request.medal())).WriteTo(reply);
    // Clients show this reward, under a line stage's number, when the next chapter opens.
    if (isFirst && inLineWorld && EndsChapter(stage) && Progress::Exists(tables, stage + 1)) {
        GiveChapterReward(account, *reply.mutable_addreward());
    }
    CountForMissions(account, stage, isFirst, request.score());
    reply.set_timems(account.realm.now);
}
const Handler kStageClear(ClearStage);

}  // namespace
}  // namespace servers
