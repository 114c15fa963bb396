/*
 * Keeps each account's stage results and derives medals, counts and top stages from them. A
 * Progress is a thin handle on the stored record, so changes made through it belong to the
 * request's transaction. The hooks at the top give new accounts their first special stage, invent
 * a past for made-up players and copy results into the sign-in messages. RecordClear merges a new
 * result into the old one, and ClearFirst goes through it too.
 */
#include "local_servers/stages/Progress.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/PackedStages.h"
#include "data/StageLibrary.h"
#include "foundation/Lookup.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr std::array kWorlds{World::Speed, World::Item, World::Line};

// Leaves out special stages and the numbers from GrandprixStageId on, which therefore add nothing
// to Medals or to the top stages.
bool IsWorldStage(int stage) {
    return !StageLibrary::IsBigStage(stage) && stage < Define::GrandprixStageId;
}

bool IsLineStage(int stage) {
    return IsWorldStage(stage) && StageLibrary::WorldOf(stage) == World::Line;
}

/// Plausible for a stage that far into its world.
int InventScore(Dice& dice, World world, int index) {
    // The line world's score is a time in milliseconds: index 10 gives 30,000 to 75,000. In the
    // other worlds the same index gives 3,600 to 6,600 points.
    if (world == World::Line) return dice.Between(15'000, 45'000) + index * dice.Between(1500, 3000);
    return dice.Between(3000, 5500) + index * dice.Between(60, 110);
}

void OpenFirstSpecialStage(const Account& account) {
    Progress(account).record.results[Define::bigStageStartIdx].isBought = true;
}
const OnNewAccount kFirstSpecialStage(OpenFirstSpecialStage);

void InventProgress(const Account& account, int index) {
    constexpr int kLeastStages = 4;
    constexpr int kStagesPerIndex = 3;
    Dice& dice = account.realm.dice;
    for (const World world : kWorlds) {
        // Player 5 gets 4 + 15 = 19 stages, plus up to half a chapter, in each world; ClearFirst
        // cuts this to the stages that exist.
        const int count = kLeastStages + index * kStagesPerIndex + dice.Between(0, Define::kStagesPerChapter / 2);
        Progress(account).ClearFirst(world, count, dice.Between(2, Progress::kMostMedals));
    }
}
const OnMadeUpPlayer kInvented(InventProgress);

void FillResults(const Account& account, OneMessage::AccountCheck& record) {
    const Progress::Record& progress = Progress(account).record;
    for (const auto& [stage, result] : progress.results) {
        PackedStages::Pack({stage, result.isBought, result.isCleared, result.medals}, record);
    }
    record.set_linechapterinfo(progress.lastOpenLineChapter);
}
const Fills<OneMessage::AccountCheck> kResults(FillResults);

void OfferResume(const Account& account, OneMessage::AccountCheck2& record) {
    Progress::Record& progress = Progress(account).record;
    const int stage = progress.interruptedStage;
    // Signing in is what grants the free resume, so this hook writes to the record as well as
    // reading it.
    progress.mayResume = stage != Progress::kNoStage;
    const bool inLineWorld = progress.mayResume && IsLineStage(stage);
    // Two entries are added, the first for the speed and item worlds and the second for the line
    // world. An interrupted speed stage 7 gives 7 and -1; with nothing interrupted both are -1.
    record.add_lastplayedstageid(inLineWorld ? Progress::kNoStage : stage);
    record.add_lastplayedstageid(inLineWorld ? stage : Progress::kNoStage);
}
const Fills<OneMessage::AccountCheck2> kResume(OfferResume);

}  // namespace

// `record` refers to the stored data itself, which is why const methods can change it.
Progress::Progress(const Account& account) : record(Stored<Record>(account)), realm(account.realm) {}

bool Progress::Exists(const GameTables& tables, int stage) {
    // Turns away kNoStage before the number is matched to a world.
    if (stage < 0) return false;
    if (StageLibrary::IsBigStage(stage)) return stage - Define::bigStageStartIdx < tables.SpecialStageCount;
    const World world = StageLibrary::WorldOf(stage);
    return stage - StageLibrary::FirstStage(world) < tables.StageCount(world);
}

StageResult Progress::ResultOf(int stage) const {
    return ValueOr(record.results, stage);
}

void Progress::RecordClear(int stage, int medals, int score) const {
    StageResult& result = record.results[stage];
    result.isCleared = true;
    result.medals = std::max(result.medals, medals);
    // In the line world less is better and 0 means no time yet, so 35,000 replaces 40,000;
    // elsewhere 4,000 replaces 3,500. An equal score keeps the earlier date.
    const bool isBetter = IsLineStage(stage) ? result.best == 0 || score < result.best : score > result.best;
    // A score of 0 records the clear and the medals but leaves the best alone; as a line time it
    // would otherwise beat every real one.
    if (score > 0 && isBetter) {
        result.best = score;
        result.bestAtMs = realm.now;
    }
}

void Progress::ClearFirst(World world, int count, int medals) const {
    const int stageCount = realm.tables.StageCount(world);
    for (int index = 0; index < std::min(count, stageCount); ++index) {
        RecordClear(StageLibrary::FirstStage(world) + index, world == World::Line ? 0 : medals,
                    InventScore(realm.dice, world, index));
    }
    if (world == World::Line) {
        // Stages count from 0 here: if a chapter had 20 stages, 25 cleared ones would end at index
        // 24, in chapter 1. The maximum keeps a chapter that is already open from closing.
        const int lastCleared = std::min(count, stageCount) - 1;
        record.lastOpenLineChapter = std::max(record.lastOpenLineChapter, lastCleared / Define::kStagesPerChapter);
    }
}

int Progress::Medals() const {
    int medals = 0;
    for (const auto& [stage, result] : record.results) medals += IsWorldStage(stage) ? result.medals : 0;
    return medals;
}

int Progress::ClearedSpecialStages() const {
    return static_cast<int>(std::ranges::count_if(record.results, [](const auto& entry) {
        return StageLibrary::IsBigStage(entry.first) && entry.second.isCleared;
    }));
}

std::string Progress::TopStagesText(Read read) const {
    std::map<World, int> tops;
    // These values stand for worlds without a cleared stage; the loop below overwrites the others.
    for (const World world : kWorlds) tops[world] = read == Read::ByPlace ? StageLibrary::FirstStage(world) - 1 : -1;
    // The map runs in ascending stage order, so the last cleared stage written for a world is its
    // furthest, even when earlier ones were skipped.
    for (const auto& [stage, result] : record.results) {
        if (result.isCleared && IsWorldStage(stage)) tops[StageLibrary::WorldOf(stage)] = stage;
    }
    return fmt::format("{}/{}/{}", tops[World::Speed], tops[World::Item], tops[World::Line]);
}

}  // namespace servers
