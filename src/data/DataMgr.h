// The client's static game data: the tables, the built-in stages and the texts of the current language, with the
// collection of achievement progress. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameTables.h"
#include "data/Language.h"
#include "data/StageLibrary.h"
#include "engine/core/Event.h"

class Node;

class DataMgr {
public:
    // Play points
    static constexpr int64_t ChargingTimeRed = 30 * Define::minToMs;
    static constexpr int64_t ChargingTimeOther = Define::hourToMs;
    static constexpr int MaxPlayPoint = 8;
    static constexpr int DailyOpenStage = 10;

    // The 20-player mode
    static constexpr int maxStackLevelIdx = 2;
    static constexpr std::array stackTable{75, 150, 225};
    static constexpr std::array<std::array<int, 4>, 3> seedTable{{{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}}};
    static constexpr std::array playUserCounts{15, 10, 10};
    static constexpr std::array comboToAutoCount{1, 3, 6, 8};

    // The first call loads every table through the asset library and then resets the player state. An error in the
    // loading is logged and leaves the later tables unloaded.
    static DataMgr& Instance();
    // Forgets the tables, stages and texts, as at the start of the app; the next Instance() loads anew.
    static void RuntimeInitializeOnLoad();

    static GameTables tables;
    static constexpr auto& stageStruct = tables.stageStruct;
    static constexpr auto& im_stageStruct = tables.im_stageStruct;
    static constexpr auto& li_stageStruct = tables.li_stageStruct;
    static constexpr auto& PuzzleStageCount = tables.PuzzleStageCount;
    static constexpr auto& ItemStageCount = tables.ItemStageCount;
    static constexpr auto& LineStageCount = tables.LineStageCount;
    static constexpr auto& SpecialStageCount = tables.SpecialStageCount;
    static constexpr auto& chapterDatas = tables.chapterDatas;
    static constexpr auto& im_chapterDatas = tables.im_chapterDatas;
    static constexpr auto& shopDatas = tables.shopDatas;
    static constexpr auto& etcPriceData = tables.etcPriceData;
    static constexpr auto& achievementDatas = tables.achievementDatas;
    static constexpr auto& dailyMissionDatas = tables.dailyMissionDatas;
    static constexpr auto& dailyPatternDatas = tables.dailyPatternDatas;
    static constexpr auto& battlePassData = tables.battlePassData;
    static constexpr auto& AttendPatternData = tables.attendPatternData;
    static constexpr auto& mailDatas = tables.mailDatas;
    static constexpr auto& yarnDatas = tables.yarnDatas;
    static constexpr auto& collectionData = tables.collectionData;
    static constexpr auto& furnitureDatas = tables.furnitureDatas;
    static constexpr auto& furnitureSetDatas = tables.furnitureSetDatas;
    static constexpr auto& artPackageData = tables.artPackageData;
    static constexpr auto& RuleData = tables.ruleData;

    static inline int photoMaxCount = 0;  // the pictures of the lobby's photo frame

    // Records by id; null when there is none.
    static const YarnData* GetYarnData(int id) { return tables.GetYarnData(id); }
    static const TrailerYarnData* GetTrailerYarnData(int id) { return tables.GetTrailerYarnData(id); }
    static const FurnitureData* GetFurnitureData(int id) { return tables.GetFurnitureData(id); }
    static const FurnitureSetData* GetFurnitureSetData(int id) { return tables.GetFurnitureSetData(id); }
    static const AbilityData* GetAbilityData(int id) { return tables.GetAbilityData(id); }
    static const CollectionData* GetCollectionData(int id) { return tables.GetCollectionData(id); }

    static const RecordArray<PotionData>& GetPotionData(YarnKinds kinds) { return tables.GetPotionData(kinds); }
    static int64_t GetYarnNeedExp(YarnRate rate, int level);
    static int GetItemLimit(int id) { return Instance().tables.GetItemLimit(id); }

    // Stages; see StageLibrary for what is null and what throws.
    static StagePtr GetStageData(int stageNumber);
    static StagePtr GetStageData(int chapterIdx, int stageIdx);
    static StagePtr GetItemStageData(int chapterIdx, int stageIdx);
    static StagePtr GetLineStageData(int chapterIdx, int stageIdx);
    static StagePtr GetBigStageData(int stageNumber);
    static StagePtr GetNonCheckStageData(int chapterNo, int stageIdx);
    static ColorGrid GetFrameDataToColors(const FrameData& frameData) { return frameData.ToColorGrid(); }
    static ColorGrid GetStageColors(int stageNumber);
    static ColorGrid GetStageColors(int fileNo, int idx);

    static ChapterStage GetChapterStageValue(int stageNumber);
    // Counted from the start of the selected world, whereas the item and line forms give global numbers.
    static int GetStageTotalIdx(int chapterIdx, int stageIdx);
    static int GetItemStageTotalIdx(int chapterIdx, int stageIdx);
    static int GetLineStageTotalIdx(int chapterIdx, int stageIdx);
    static int GetRestrictMedal(int chapterIndex);

    // A new instance of the chapter's scenery on the world map, or of the dummy's when it has none.
    static Node* GetChapterArt(int chapterId, Node* parent = nullptr);

    // The banners of the current language; null when there is no notice banner table.
    static std::shared_ptr<const BannerData> GetBannerData();
    static std::vector<BannerData> GetEventBannerDatas();

    // Ability texts. `color` is hexadecimal, without "#".
    static std::string GetAbilityDetail(const AbilityData* abilityData, std::string_view color);
    static std::string GetAbilityDetail(const AbilityData* abilityData);
    static std::string GetAbilityDetail(int abilityID);
    static std::string GetAbilitySimpleDesc(const AbilityData* abilityData);
    static std::string GetCollectionAbilityDesc(const AbilityData& ability);

    // Languages
    static inline Event<> OnChangeLanguage;
    // Loads the saved language, which on the first start is the system's, unless one is loaded already.
    static void FristLangauge();
    static void InitLangaugeTable();
    // `local` reads the built-in files even when a downloaded bundle has newer ones.
    static void ChangeLangauge(int lngIdx, bool local = false);
    static void LoadCommonString(int lngIdx, const std::string& path, bool local);
    static void ClearLangauge();
    static int GetLngIdx();

    // The text of a key, else the key itself or `valuse`. While a language is loaded, a missing key is a fault of the
    // content and is logged as an error: look up keys that need not exist with FindString.
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view valuse);
    static std::optional<std::string> FindString(std::string_view key);
    static std::string GetStageName(int stageId);
    // A text of the built-in tables in the system's language, for when the game could not start far enough to load
    // its own; the key itself when even those can't be read.
    static std::string BuiltInString(std::string_view key);
    // "1d 2h", "2h 3m", "3m 4s", "4s"; "-" when no time is left.
    static std::string GetMilliSecondToTimeString(double time);

    // Adds to the pending progress of the achievement, or of today's mission, that counts this.
    static void AchieveCheck(AchievementType achieveType, int subType, int add, bool isDaily);
    static void AchieveCheck(AchievementType achieveType, ItemID::Value item, int add, bool isDaily);
    // Sends the pending progress; false when there is none.
    static bool UpdateAchievement();

private:
    DataMgr() = default;
};
