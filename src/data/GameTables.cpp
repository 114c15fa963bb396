/*
 * Loads the game's data tables through an AssetReader and answers lookups in them. Load fills the
 * lists, builds maps by id from some of them, and derives stage counts, chapter offsets and item
 * limits. Its order matters, since the derived values read tables loaded before them. The lookups
 * that return pointers or references point into these tables, so a new Load can invalidate them.
 */
#include "data/GameTables.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "data/ReadDataAsset.h"
#include "data/StageLibrary.h"
#include "foundation/Lookup.h"
#include "foundation/TavikConverter.h"

namespace {

constexpr int kPlayPointLimit = 8;
constexpr int kComboItemLimit = 2;

template <class T>
void GetResourceData(const AssetReader& read, const std::string& path, T& table) {
    // A file that the reader does not find is passed on as empty bytes.
    TavikConverter::Deserialize(read(path).value_or(Bytes()), table);
}

template <class Record>
void AddById(const std::vector<Record>& records, std::map<int, Record>& map) {
    // Cleared first, or a second Load would meet its own earlier records and report them as
    // duplicates.
    map.clear();
    for (const Record& record : records) {
        // emplace keeps the first record when an id is taken and reports it through second, so a
        // duplicate in the data stops the load and is not silently dropped.
        if (map.emplace(record.id, record).second) continue;
        throw FormatError(fmt::format("two {} records have the id {}", Record::kRecordName, record.id));
    }
}

// A table that is stored as a list and kept by id.
template <class Record>
void GetRecordsById(const AssetReader& read, const std::string& path, std::map<int, Record>& map) {
    std::vector<Record> records;
    GetResourceData(read, path, records);
    AddById(records, map);
}

// Stores for each chapter the number of stages before it and returns the total: counts of 20, 20
// and 15 give the offsets 0, 20 and 40 and a total of 55.
int SumChapters(const StageStruct& structure, std::vector<int>& offsets) {
    if (structure.stageCounts.empty()) throw FormatError("a world has no stage structure");
    offsets.clear();
    int total = 0;
    for (const int count : structure.stageCounts) {
        // Compares with the room left below INT_MAX, because adding first could already overflow.
        if (count < 0 || count > INT_MAX - total) throw FormatError("a chapter has an impossible stage count");
        offsets.push_back(total);
        total += count;
    }
    return total;
}

void CountStages(const AssetReader& read, GameTables& tables) {
    // The special stages are added up file by file, so without this reset a second Load would
    // count them on top of the first result.
    tables.PuzzleStageCount = tables.ItemStageCount = tables.LineStageCount = tables.SpecialStageCount = 0;
    tables.PuzzleStageCount = SumChapters(tables.stageStruct, tables.chapterOfTotalIndex);
    tables.ItemStageCount = SumChapters(tables.im_stageStruct, tables.im_chapterOfTotalIndex);
    tables.LineStageCount = SumChapters(tables.li_stageStruct, tables.li_chapterOfTotalIndex);
    // Stops at the first number that has no file, so the big stage files must be numbered from 0
    // without gaps.
    for (int fileNo = 0; const auto file = read(StageLibrary::BigStagePath(fileNo)); ++fileNo) {
        tables.SpecialStageCount += static_cast<int>(StageLibrary::ReadStageFile(*file).size());
    }
}

// INT_MAX stands for an item without a practical limit. One limit comes from the rules, so these
// must be loaded before the map is built.
std::map<int, int> ItemLimits(const RuleData& rules) {
    return {
        {ItemID::RedFuzzet, kPlayPointLimit},
        {ItemID::YelFuzzet, kPlayPointLimit},
        {ItemID::BluFuzzet, kPlayPointLimit},
        {ItemID::InItem_1_MapHack, 1},
        {ItemID::InItem_2_Time, 1},
        {ItemID::InItem_3_Bulb, rules.item30003Limit},
        {ItemID::InItem_4_Combo, kComboItemLimit},
        {ItemID::InItem_Bigstage_AutoDrawer, INT_MAX},
        {ItemID::InItem_Linestage_Hint, INT_MAX},
    };
}

const AchievementData* Find(const std::vector<AchievementData>& list, int id) {
    const auto found = std::ranges::find(list, id, &AchievementData::id);
    return found == list.end() ? nullptr : &*found;
}

bool Counts(const AchievementData& achievement, const AchieveReport& report) {
    return achievement.achieveType == report.type && achievement.subType == report.subType;
}

}  // namespace

void GameTables::Load(const AssetReader& read, std::string_view passPhrase) {
    defineData = ReadDataAsset<DefineData>(read, "data_asset/define_data").value_or(DefineData());
    GetResourceData(read, "data/data_shop", shopDatas);
    GetResourceData(read, "data/data_struct", stageStruct);
    GetResourceData(read, "data/data_struct_im", im_stageStruct);
    GetResourceData(read, "data/data_struct_line", li_stageStruct);
    GetResourceData(read, "data/data_chapter", chapterDatas);
    GetResourceData(read, "data/data_chapter_im", im_chapterDatas);
    GetResourceData(read, "data/data_battlepassdata", battlePassData);
    GetResourceData(read, "data/data_achievement", achievementDatas);
    // Sorted by id so that FindAchievement, which takes the first match, returns the lowest id.
    // The daily missions keep their file order, which FindDailyMission depends on.
    std::ranges::stable_sort(achievementDatas, {}, &AchievementData::id);
    GetResourceData(read, "data/data_dailymission", dailyMissionDatas);
    GetResourceData(read, "data/data_dailypattern", dailyPatternDatas);
    GetResourceData(read, "data/data_etcprice", etcPriceData);
    GetResourceData(read, "data/data_traileryarn", trailerYarnDataDic);
    GetResourceData(read, "data/data_attend", attendPatternData);

    const Bytes rules = read(kRulesPath).value_or(Bytes());
    // Only a rules file with content is decrypted; a missing or empty one goes to Deserialize as
    // it is.
    TavikConverter::Deserialize(
        rules.empty() ? rules : TavikConverter::AESDecrypt256(rules, 0, rules.size(), passPhrase), ruleData);

    // Needs the three stage structures loaded above, and throws if one of them has no chapters.
    CountStages(read, *this);

    GetResourceData(read, "data/data_yarn", yarnDatas);
    // The map holds copies of the records. The list stays beside it and keeps the file's order.
    AddById(yarnDatas, yarnDatasDIc);
    GetRecordsById(read, "data/data_abilitydata", abilityDatas);
    GetResourceData(read, "data/data_collectiondata", collectionData);
    AddById(collectionData, collectionDatasDic);
    GetResourceData(read, "data/data_potiondata", potionDatas);
    GetRecordsById(read, "data/cl_maildatas", mailDatas);
    GetResourceData(read, "data/data_furniture", furnitureDatas);
    artPackageData = ReadDataAsset<ArtPackageData>(read, "data_asset/art_package_data");
    AddById(furnitureDatas, furnitureDataDic);
    GetRecordsById(read, "data/data_furniture_set", furnitureSetDatas);
    IdToLimit = ItemLimits(ruleData);
}

Bytes GameTables::RulesFile(const RuleData& rules, std::string_view passPhrase) {
    // The reverse of the steps in Load, which decrypts first and then deserialises, so both need
    // the same pass phrase.
    return TavikConverter::AESEncrypt256(TavikConverter::Serialize(rules), passPhrase);
}

const YarnData* GameTables::GetYarnData(int id) const {
    return FindValue(yarnDatasDIc, id);
}

const TrailerYarnData* GameTables::GetTrailerYarnData(int id) const {
    return FindValue(trailerYarnDataDic, id);
}

const FurnitureData* GameTables::GetFurnitureData(int id) const {
    return FindValue(furnitureDataDic, id);
}

const FurnitureSetData* GameTables::GetFurnitureSetData(int id) const {
    return FindValue(furnitureSetDatas, id);
}

const AbilityData* GameTables::GetAbilityData(int id) const {
    return FindValue(abilityDatas, id);
}

const CollectionData* GameTables::GetCollectionData(int id) const {
    return FindValue(collectionDatasDic, id);
}

const MailData* GameTables::GetMailData(int id) const {
    return FindValue(mailDatas, id);
}

const AchievementData* GameTables::GetAchievementData(int id) const {
    return Find(achievementDatas, id);
}

const AchievementData* GameTables::GetDailyMissionData(int id) const {
    return Find(dailyMissionDatas, id);
}

const ShopData* GameTables::GetShopData(int shopID) const {
    const auto found = std::ranges::find(shopDatas, shopID, &ShopData::shopID);
    // The list holds smart pointers, so get() hands out the shop entry without passing on its
    // ownership.
    return found == shopDatas.end() ? nullptr : found->get();
}

const RecordArray<PotionData>& GameTables::GetPotionData(YarnKinds kinds) const {
    // Kinds without potions of their own share the entry for All, which the table must therefore
    // contain.
    return potionDatas.at(potionDatas.contains(kinds) ? kinds : YarnKinds::All);
}

int GameTables::GetItemLimit(int id) const {
    // Gives -1 for an item that is not in the map, unlike INT_MAX for one that is listed without a
    // practical limit. A caller has to test for -1 before comparing amounts.
    return ValueOr(IdToLimit, id, -1);
}

const StageStruct& GameTables::Structure(World world) const {
    // The array must follow the order of World's values, as must those in StageCount and
    // ChapterOffset. A world beyond the third makes at() throw.
    return *std::array{&stageStruct, &im_stageStruct, &li_stageStruct}.at(static_cast<size_t>(world));
}

int GameTables::StageCount(World world) const {
    return std::array{PuzzleStageCount, ItemStageCount, LineStageCount}.at(static_cast<size_t>(world));
}

int GameTables::ChapterOffset(World world, int chapterIdx) const {
    const std::array offsets{&chapterOfTotalIndex, &im_chapterOfTotalIndex, &li_chapterOfTotalIndex};
    // Both the world and the chapter are checked by at(), so a chapter that does not exist throws
    // and yields no offset.
    return offsets.at(static_cast<size_t>(world))->at(chapterIdx);
}

int GameTables::GetRestrictMedal(World world, int chapterIndex) const {
    if (world != World::Speed && world != World::Item) return 0;
    const std::vector<ChapterData>& chapters = world == World::Speed ? chapterDatas : im_chapterDatas;
    // A chapter outside the table has no medal requirement and gives 0, as do the worlds excluded
    // above.
    return chapterIndex >= 0 && chapterIndex < std::ssize(chapters) ? chapters[chapterIndex].restrictMedal : 0;
}

std::optional<int> GameTables::FindAchievement(const AchieveReport& report) const {
    for (const AchievementData& achievement : achievementDatas) {
        if (Counts(achievement, report)) return achievement.id;
    }
    return std::nullopt;
}

std::optional<int> GameTables::FindDailyMission(const AchieveReport& report, int dailyPatternIndex) const {
    if (dailyPatternIndex < 0 || dailyPatternIndex >= std::ssize(dailyPatternDatas)) return std::nullopt;
    const RecordArray<int>& today = dailyPatternDatas[dailyPatternIndex].achievementDatas;
    // The report that a daily mission was cleared goes to the first entry of today's pattern,
    // without comparing subtypes. That entry must therefore be the mission that counts the others.
    if (report.type == AchievementType::DAILY_MISSION_CLEAR && !today.empty()) return today.front();

    // Where several of today's missions count it, an item report goes by the table's order, others by the pattern's.
    if (report.isItem) {
        // If the table lists mission 5 before 3 and the pattern has 3 before 5, an item report
        // that both count returns 5, and any other report returns 3.
        for (const AchievementData& mission : dailyMissionDatas) {
            if (Counts(mission, report) && std::ranges::count(today, mission.id) > 0) return mission.id;
        }
    } else {
        for (const int id : today) {
            // A pattern may name an id that the mission table lacks; the null test skips it and
            // the search goes on.
            if (const AchievementData* mission = GetDailyMissionData(id); mission && Counts(*mission, report))
                return id;
        }
    }
    return std::nullopt;
}
