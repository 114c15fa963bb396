/*
 * Holds the loaded tables against rules on ids, ranges and references between tables, and throws a
 * ContentError at the first rule broken. CheckTables builds one Checker, whose Run takes the
 * tables in a fixed order. Each check makes a Subject for its table, narrows it to an entry and
 * states its demands through Require, so the error names the JSON file and the entry. The tables
 * are read through a const reference and never changed. Because a failed demand throws, later
 * lines and later checks build on what earlier ones have established.
 */
#include "tools/pack/tables/TableChecks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/GameTables.h"
#include "data/ItemKinds.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

// Several demands below spell these numbers out in their messages, such as "needs 1 to 10 yarns",
// so a changed constant needs its message changed too.
constexpr int kMedalsPerStage = 3;
constexpr int kBigStagesPerChapter = 2;
constexpr int kCollectionLevels = 3;
constexpr int kMaxCollectionYarns = 10;
constexpr int kPotionsPerKind = 2;
constexpr int kPiecesOfBonusSet = 5;
constexpr int kMaxTopHeight = 5;
constexpr int kTutorialFurniture = 120003;
constexpr int kAttendanceDays = 20;
constexpr int kFirstTableMail = 80001;
constexpr int kLastTableMail = 80999;
constexpr int kFirstPackage = 54001;
constexpr int kLastPackage = 54999;

// Both ends belong to the range. T is deduced from the value alone and the bounds convert to it,
// so a size() can be compared with int bounds without a cast.
template <class T>
bool IsWithin(T value, std::type_identity_t<T> first, std::type_identity_t<T> last) {
    return value >= first && value <= last;
}

// The signed std::ssize keeps a negative index from turning into a huge unsigned one. A list of
// four accepts 0 to 3.
template <class List>
bool IsIndexOf(int index, const List& list) {
    return index >= 0 && index < std::ssize(list);
}

// Makes demands of one table or of one of its entries.
class Subject {
public:
    Subject(const std::filesystem::path& folder, const std::string& table) : file(folder / (table + ".json")) {}

    // Returns a copy with the id put before later messages, so one table's Subject can serve for
    // all its entries. Entry(7) makes a message begin with "7: ".
    Subject Entry(int64_t id) const {
        Subject subject = *this;
        subject.entry += fmt::format("{}: ", id);
        return subject;
    }

    // Returns only if the demand holds, so the lines after a call may dereference a pointer or
    // index a list that it has tested. The message is built before the call even when nothing is
    // wrong, so its arguments must be valid in either case.
    void Require(bool holds, const std::string& demand) const {
        if (!holds) throw ContentError(file, entry + demand);
    }

private:
    std::filesystem::path file;
    std::string entry;
};

class Checker {
public:
    // Keeps a reference to the tables, which must outlive the checker, but its own copy of the
    // folder.
    Checker(const GameTables& tables, std::filesystem::path folder) : tables(tables), folder(std::move(folder)) {}

    // CheckYarns has to come before CheckTastes, which uses the rarity of a yarn as an array index
    // without testing it again.
    void Run() const {
        CheckWorlds();
        CheckAbilities();
        CheckYarns();
        CheckTastes();
        CheckCollections();
        CheckPotions();
        CheckFurniture();
        CheckFurnitureSets();
        CheckShop();
        CheckMissions();
        CheckPass();
        CheckAttendance();
        CheckMails();
    }

private:
    Subject Table(const std::string& name) const { return {folder, name}; }

    // Each "not A, or B" reads as "if A, then B": a yarn id must be in the yarn table and a
    // furniture id in the furniture table. An id of another kind has to be positive, but is not
    // looked up.
    void CheckReward(const Subject& subject, int id, int count) const {
        subject.Require(id > 0 && count > 0, "a reward needs an item and a count");
        subject.Require(!ItemKinds::IsYarn(id) || tables.GetYarnData(id), fmt::format("there is no yarn {}", id));
        subject.Require(!ItemKinds::IsFurniture(id) || tables.GetFurnitureData(id),
                        fmt::format("there is no furniture {}", id));
    }

    // The list holds one ability id per level, so its length must match exactly. With three
    // levels, a list of two or of four ids is refused.
    void CheckAbilityIds(const Subject& subject, const std::vector<int>& ids, int levels) const {
        subject.Require(std::ssize(ids) == levels, fmt::format("needs an ability for each of {} levels", levels));
        for (const int id : ids) subject.Require(tables.GetAbilityData(id), fmt::format("there is no ability {}", id));
    }

    // The suffix picks the source files that errors name: "_im" leads to data_struct_im.json and
    // data_chapter_im.json. A null chapters pointer stands for a world without a chapter table,
    // for which the stage counts alone are checked.
    void CheckWorld(World world, const std::string& suffix, const std::vector<ChapterData>* chapters) const {
        const RecordArray<int>& counts = tables.Structure(world).stageCounts;
        for (int chapter = 0; chapter < std::ssize(counts); ++chapter) {
            Table("data_struct" + suffix)
                .Entry(chapter)
                .Require(counts[chapter] == Define::kStagesPerChapter, "a chapter has 20 stages");
        }
        if (!chapters) return;

        const Subject table = Table("data_chapter" + suffix);
        // Must come before the loop, which indexes the chapter rows by the positions of the stage
        // counts.
        table.Require(chapters->size() == counts.size(), "needs one row for each chapter");
        for (int chapter = 0; chapter < std::ssize(counts); ++chapter) {
            // The most medals a player can hold on reaching this chapter. An offset of 40 stages
            // gives 40 * 3 = 120, so a demand of 120 passes and 121 could never be met. With an
            // offset of 0, the demand must be 0.
            const int withinReach = tables.ChapterOffset(world, chapter) * kMedalsPerStage;
            table.Entry(chapter).Require(IsWithin((*chapters)[chapter].restrictMedal, 0, withinReach),
                                         "needs more medals than the earlier chapters give");
        }
    }

    void CheckWorlds() const {
        CheckWorld(World::Speed, "", &tables.chapterDatas);
        CheckWorld(World::Item, "_im", &tables.im_chapterDatas);
        CheckWorld(World::Line, "_line", nullptr);

        const Subject speed = Table("data_struct");
        speed.Require(tables.PuzzleStageCount <= Define::bigStageStartIdx, "runs into the special stages' numbers");
        // Each chapter brings two special stages, and their total must divide by the number per
        // file without remainder. Five chapters make 10 special stages, six make 12.
        speed.Require(tables.stageStruct.stageCounts.size() * kBigStagesPerChapter % Define::kBigStagesPerFile == 0,
                      "the special stages fill their files only with an even number of chapters");
    }

    void CheckAbilities() const {
        // Abilities of types other than CreateItem and CreateBox pass unchecked, since the item
        // and the time are demanded for these two alone.
        for (const auto& [id, ability] : tables.abilityDatas) {
            if (ability.abilityType != AbilityType::CreateItem && ability.abilityType != AbilityType::CreateBox)
                continue;
            Table("data_abilitydata")
                .Entry(id)
                .Require(ability.itemId > 0 && ability.timeMs > 0, "needs an item and a time");
        }
    }

    void CheckYarns() const {
        const Subject table = Table("data_yarn");
        for (const YarnData& yarn : tables.yarnDatas) {
            const Subject entry = table.Entry(yarn.id);
            // YarnEnd is the first id past the yarns, hence the - 1 for a range that includes its
            // last value.
            entry.Require(IsWithin<int>(yarn.id, ItemID::YarnBegin, ItemID::YarnEnd - 1), "is no yarn id");
            // Enum values compare by their numbers, so this and the next demand rely on the named
            // ends being the lowest and highest of their enum. A value added beyond an end would
            // be refused here.
            entry.Require(IsWithin(yarn.rate, YarnRate::VeryLow, YarnRate::VeryHigh), "has no rarity");
            entry.Require(IsWithin(yarn.kinds, YarnKinds::Fruit, YarnKinds::Special), "has no kind");
            entry.Require(tables.GetTrailerYarnData(yarn.id), "has no row in data_traileryarn");
            // A yarn has several ability slots, and each slot lists one ability for every yarn
            // level.
            for (const std::vector<int>& slot : yarn.abilityID) CheckAbilityIds(entry, slot, Define::maxYarnLevel);
        }
    }

    void CheckTastes() const {
        for (const auto& [id, taste] : tables.trailerYarnDataDic) {
            const Subject entry = Table("data_traileryarn").Entry(id);
            const YarnData* yarn = tables.GetYarnData(id);
            // The map key and the id inside the record must agree. The null test also guards the
            // use of the yarn just below.
            entry.Require(yarn && taste.id == id, "needs the id of a yarn, as key and as member");
            // The rarity picks the row of bonus factors. CheckYarns has already confined it to
            // VeryLow to VeryHigh.
            const auto& factors = Define::Furniture_Yarn_Bouns_Value[static_cast<size_t>(yarn->rate)];
            for (const auto& [kind, column] : taste.yarnKindsData) {
                // A factor of 0 marks a column that this rarity does not have. In a row of 2, 3, 0
                // the columns 0 and 1 pass, while 2 and 3 are refused.
                entry.Require(IsIndexOf(column, factors) && factors[column] > 0, "has a column that its rarity lacks");
            }
        }
    }

    void CheckCollections() const {
        for (const CollectionData& collection : tables.collectionData) {
            const Subject entry = Table("data_collectiondata").Entry(collection.id);
            // Collection ids lie from 1 up to just below ItemID::Fudge.
            entry.Require(IsWithin(collection.id, 1, ItemID::Fudge - 1), "is no collection id");
            entry.Require(IsWithin(collection.needYarns.size(), 1, kMaxCollectionYarns), "needs 1 to 10 yarns");
            CheckAbilityIds(entry, collection.ability, kCollectionLevels);
            for (const int id : collection.needYarns) {
                entry.Require(tables.GetYarnData(id), fmt::format("there is no yarn {}", id));
            }
        }
    }

    void CheckPotions() const {
        const Subject table = Table("data_potiondata");
        // Declared outside the loop over the kinds, so that an id used under two different kinds
        // is found as well.
        std::set<int> ids;
        // Walks the numbers from 0 to Special rather than the map's own keys, so a kind without
        // any potions is noticed. This takes the enum to have no gaps.
        for (int number = 0; number <= static_cast<int>(YarnKinds::Special); ++number) {
            const auto kind = static_cast<YarnKinds>(number);
            const auto potions = tables.potionDatas.find(kind);
            // The test against end() comes first, so a missing kind is reported before its list is
            // touched, here and in the loop below.
            table.Entry(number).Require(
                potions != tables.potionDatas.end() && potions->second.size() == kPotionsPerKind,
                "every kind has two potions");
            for (const PotionData& potion : potions->second) {
                const Subject entry = table.Entry(potion.id);
                entry.Require(ids.insert(potion.id).second, "occurs twice");
                entry.Require(potion.kinds == kind, "stands under another kind");
                entry.Require(IsIndexOf(potion.expIndex, Define::expPotionExp), "has no experience row");
                // An id ending in 2 takes the third entry of the gift points. A negative id leaves
                // a remainder of 0 or less, and IsIndexOf refuses those below 0.
                entry.Require(IsIndexOf(potion.id % 10, Define::potionGiftPoint),
                              "the last digit picks the gift points: 0 to 3");
            }
        }
    }

    void CheckFurniture() const {
        const Subject table = Table("data_furniture");
        // These two ids are written into code rather than reached through another table, so no
        // check of references would miss them.
        for (const int id : {kTutorialFurniture, Define::Furniture_PhotoFrame_ID}) {
            table.Entry(id).Require(tables.GetFurnitureData(id), "is missing, and the game refers to it");
        }
        for (const FurnitureData& piece : tables.furnitureDatas) {
            const Subject entry = table.Entry(piece.id);
            const FurnitureSetData* set = tables.GetFurnitureSetData(piece.setId);
            entry.Require(ItemKinds::IsFurniture(piece.id), "is no furniture id");
            // Together with CheckFurnitureSets this ties pieces and sets both ways: a piece names
            // a set that lists it, and a set lists pieces that name it.
            entry.Require(set && std::ranges::count(set->furnitureIds, piece.id) == 1, "its set must list it once");
            entry.Require(IsWithin(piece.rate, FurnitureRate::VeryLow, FurnitureRate::VeryHigh), "has no rarity");
            entry.Require(piece.size.x > 0 && piece.size.y > 0, "has no size");
            entry.Require(IsWithin(piece.topHeight, 0, kMaxTopHeight), "its top is too high");
            // The height limit applies to pieces on wall tiles alone, and the demand for a square
            // to FloorFill alone. Other pieces pass both.
            entry.Require(piece.tileType != TileKinds::Wall || piece.size.y <= Define::Trailer_StartWallHeight,
                          "is higher than the wall");
            entry.Require(piece.gridType != GridType::FloorFill || piece.size.x == piece.size.y, "a floor is square");
            entry.Require(piece.polygonPaths.size() >= 3, "has no outline to touch");
        }
    }

    void CheckFurnitureSets() const {
        for (const auto& [id, set] : tables.furnitureSetDatas) {
            const Subject entry = Table("data_furniture_set").Entry(id);
            // A set without a bonus may have any number of pieces, even none.
            entry.Require(!set.isSetBonus || set.furnitureIds.size() >= kPiecesOfBonusSet, "a bonus takes five pieces");
            for (const int pieceId : set.furnitureIds) {
                const FurnitureData* piece = tables.GetFurnitureData(pieceId);
                entry.Require(piece && piece->setId == id, fmt::format("{} is no piece of this set", pieceId));
            }
        }
    }

    void CheckShop() const {
        for (const auto& offer : tables.shopDatas) {
            const Subject entry = Table("data_shop").Entry(offer->shopID);
            // The lookup by id yields one offer. If two offers share an id, at least one of them
            // is not the object found, so comparing addresses exposes the duplicate.
            entry.Require(tables.GetShopData(offer->shopID) == offer.get(), "occurs twice");
            // A price of 0 is allowed, but the currency must still be named.
            entry.Require(offer->moneyID > 0 && offer->price >= 0, "has no price");
            entry.Require(!offer->itemIDs.empty(), "sells nothing");
            entry.Require(!IsWithin(offer->shopID, kFirstPackage, kLastPackage) || offer->itemIDs.size() == 2,
                          "a package holds two items");
            for (const auto& [id, count] : offer->itemIDs) CheckReward(entry, id, count);
        }
    }

    void CheckLevels(const Subject& entry, const AchievementData& mission) const {
        const RecordArray<int>& levels = mission.conditionLevels;
        // Rules out an empty list before front() is used below. Levels and rewards match by
        // position, hence the equal sizes.
        entry.Require(!levels.empty() && levels.size() == mission.rewardData.size(), "needs a reward for each level");
        // In a sorted list a positive first level makes all the others positive too: for 5, 10, 20
        // testing the 5 is enough.
        entry.Require(levels.front() > 0 && std::ranges::is_sorted(levels), "its levels must rise");
        for (const auto& [id, count] : mission.rewardData) CheckReward(entry, id, count);
    }

    void CheckMissions() const {
        for (const AchievementData& achievement : tables.achievementDatas) {
            const Subject entry = Table("data_achievement").Entry(achievement.id);
            CheckLevels(entry, achievement);
            // The lookup by type and sub-type yields a single id. An achievement that is not the
            // one found for its own pair could never be reached, so it is refused.
            entry.Require(tables.FindAchievement({achievement.achieveType, achievement.subType}) == achievement.id,
                          "a lower id of the same type and sub-type takes all its progress");
        }
        for (const AchievementData& mission : tables.dailyMissionDatas) {
            const Subject entry = Table("data_dailymission").Entry(mission.id);
            CheckLevels(entry, mission);
            // Daily missions and achievements share the same record type, and their ids must not
            // overlap.
            entry.Require(!tables.GetAchievementData(mission.id), "is also the id of an achievement");
        }

        const Subject patterns = Table("data_dailypattern");
        patterns.Require(!tables.dailyPatternDatas.empty(), "needs a pattern");
        for (const auto& [id, missionIds] : tables.dailyPatternDatas) {
            const Subject entry = patterns.Entry(id);
            entry.Require(!missionIds.empty(), "has no missions");
            for (const int missionId : missionIds) {
                const AchievementData* mission = tables.GetDailyMissionData(missionId);
                entry.Require(mission, fmt::format("there is no mission {}", missionId));
                // Compares two truths: being of type DAILY_MISSION_CLEAR and being first in the
                // list. A first mission of another type fails, and so does a clearing mission
                // further down. The list is known not to be empty here, so front() is valid.
                entry.Require(
                    (mission->achieveType == AchievementType::DAILY_MISSION_CLEAR) == (missionId == missionIds.front()),
                    "its first mission, and no other, is for clearing the rest");
            }
        }
    }

    void CheckPass() const {
        const Subject table = Table("data_battlepassdata");
        table.Require(tables.battlePassData.passPatterns.size() >= 2, "a new season is noticed only with two patterns");
        for (const PassPatternData& pattern : tables.battlePassData.passPatterns) {
            const Subject entry = table.Entry(pattern.patternNumber);
            entry.Require(!pattern.passItems.empty(), "has no levels");
            for (const BattlePassItemData& level : pattern.passItems) {
                // Both rewards of a level go through CheckReward, so neither may be left out with
                // an id or count of 0.
                CheckReward(entry, level.passItemID, level.passItemCount);
                CheckReward(entry, level.freeItemID, level.freeItemCount);
            }
        }
    }

    void CheckAttendance() const {
        const Subject table = Table("data_attend");
        table.Require(!tables.attendPatternData.patternDatas.empty(), "needs a pattern");
        // These patterns are named in errors by their position, counted from 0, so "1: " means the
        // second pattern in the file.
        for (int index = 0; const AttendData& pattern : tables.attendPatternData.patternDatas) {
            const Subject entry = table.Entry(index++);
            entry.Require(pattern.attendReward.size() == kAttendanceDays, "the board has 20 days");
            entry.Require(pattern.CARewards_20.size() == 2, "the 20th day has two rewards");
            CheckReward(entry, pattern.CAReward_10.key, pattern.CAReward_10.value);
            for (const auto& [id, count] : pattern.attendReward) CheckReward(entry, id, count);
            for (const auto& [id, count] : pattern.CARewards_20) CheckReward(entry, id, count);
        }
    }

    void CheckMails() const {
        for (const auto& [id, mail] : tables.mailDatas) {
            const Subject entry = Table("cl_maildatas").Entry(id);
            entry.Require(IsWithin(id, kFirstTableMail, kLastTableMail), "only 80001 to 80999 are looked up here");
            entry.Require(!mail.titleKey.empty() && !mail.contentKey.empty(), "needs a title and a text");
            // An attachment is optional. With ItemID::None the mail has none, and CheckReward
            // would wrongly ask for an item.
            if (mail.attachment.id != ItemID::None) CheckReward(entry, mail.attachment.id, mail.attachment.value);
        }
    }

    const GameTables& tables;
    std::filesystem::path folder;
};

}  // namespace

// The Checker lives until the end of this statement, so its reference to the tables stays valid
// throughout the run.
void CheckTables(const GameTables& tables, const std::filesystem::path& folder) {
    Checker(tables, folder).Run();
}

}  // namespace pack
