// All data tables, as a plain value. DataMgr holds the client's; the local servers and the packer load their own.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/AssetReader.h"
#include "data/Define.h"
#include "data/RuleData.h"
#include "data/tables/DataAssets.h"
#include "data/tables/FurnitureTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/WorldTables.h"
#include "data/tables/YarnTables.h"

// What happened, for the achievement or daily mission that counts it.
struct AchieveReport {
    AchievementType type;
    int subType = 0;
    bool isItem = false;  // the sub-kind is an item id
};

struct GameTables {
    static constexpr const char* kRulesPath = "data/ruledata";

    // A missing or unreadable table becomes an empty or default one. A wrong pass phrase, a missing stage structure,
    // a cut big-stage file or a duplicate id throws, and leaves the later tables as they were.
    void Load(const AssetReader& read, std::string_view passPhrase);
    // The rules as Load expects them: enciphered.
    static Bytes RulesFile(const RuleData& rules, std::string_view passPhrase);

    // Null when there is no such record.
    const YarnData* GetYarnData(int id) const;
    const TrailerYarnData* GetTrailerYarnData(int id) const;
    const FurnitureData* GetFurnitureData(int id) const;
    const FurnitureSetData* GetFurnitureSetData(int id) const;
    const AbilityData* GetAbilityData(int id) const;
    const CollectionData* GetCollectionData(int id) const;
    const MailData* GetMailData(int id) const;
    const ShopData* GetShopData(int shopID) const;
    const AchievementData* GetAchievementData(int id) const;
    const AchievementData* GetDailyMissionData(int id) const;

    // The potions of the kind, else those of YarnKinds::All; throws when there are neither.
    const RecordArray<PotionData>& GetPotionData(YarnKinds kinds) const;
    // How many of the item may be carried; -1 when it has no limit.
    int GetItemLimit(int id) const;

    const StageStruct& Structure(World world) const;
    int StageCount(World world) const;
    // The number of stages in the world's chapters before this one. Throws for a chapter that the world lacks.
    int ChapterOffset(World world, int chapterIdx) const;
    // 0 in the line world and outside the table.
    int GetRestrictMedal(World world, int chapterIndex) const;

    // The id that the report counts towards, if any.
    std::optional<int> FindAchievement(const AchieveReport& report) const;
    std::optional<int> FindDailyMission(const AchieveReport& report, int dailyPatternIndex) const;

    DefineData defineData;
    RuleData ruleData;

    StageStruct stageStruct;
    StageStruct im_stageStruct;
    StageStruct li_stageStruct;
    std::vector<int> chapterOfTotalIndex;
    std::vector<int> im_chapterOfTotalIndex;
    std::vector<int> li_chapterOfTotalIndex;
    int PuzzleStageCount = 0;
    int ItemStageCount = 0;
    int LineStageCount = 0;
    int SpecialStageCount = 0;
    std::vector<ChapterData> chapterDatas;
    std::vector<ChapterData> im_chapterDatas;

    std::vector<std::shared_ptr<ShopData>> shopDatas;  // some are EventShopData
    EtcPriceData etcPriceData;
    std::map<int, int> IdToLimit;

    std::vector<AchievementData> achievementDatas;  // by ascending id
    std::vector<AchievementData> dailyMissionDatas;
    std::vector<DailyPatternData> dailyPatternDatas;
    BattlePassData battlePassData;
    AttendPatternData attendPatternData;
    std::map<int, MailData> mailDatas;

    // The maps hold copies, so a list may be sorted without harm to the records that were looked up.
    std::vector<YarnData> yarnDatas;
    std::map<int, YarnData> yarnDatasDIc;
    std::map<int, AbilityData> abilityDatas;
    std::vector<CollectionData> collectionData;
    std::map<int, CollectionData> collectionDatasDic;
    std::map<YarnKinds, RecordArray<PotionData>> potionDatas;

    std::vector<FurnitureData> furnitureDatas;
    std::map<int, FurnitureData> furnitureDataDic;
    std::map<int, FurnitureSetData> furnitureSetDatas;
    std::map<int, TrailerYarnData> trailerYarnDataDic;

    std::optional<ArtPackageData> artPackageData;
};
