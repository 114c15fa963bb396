/*
 * Serves static game data from state held in this namespace and in the static tables. The first
 * Instance() call loads the tables and prepares what depends on them, while stage lookups go
 * straight to the stage library. Texts follow another path: a language change empties the text
 * table, refills it from the language files and then tells the listeners. Achievement progress is
 * gathered in a list that the host owns until UpdateAchievement hands it over for sending.
 */
#include "data/DataMgr.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "assets/AssetManager.h"
#include "data/DataHost.h"
#include "data/LanguageFile.h"
#include "data/ReadDataAsset.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/Deployment.h"

namespace {

constexpr const char* kChapterArt = "skeleton/chapter/chapter_";
constexpr const char* kUserMapPath = "tasselkin-map/userMap";

std::optional<Bytes> ReadAsset(const std::string& path) {
    return AssetManager::Load(path);
}

std::unique_ptr<DataMgr> s_Instance;
StageLibrary stages(ReadAsset);
// Depends on the language, so ClearLangauge drops it together with the texts.
std::shared_ptr<const BannerData> bannerData;
std::map<std::string, std::string, std::less<>> langaugeTable;

// What a language file last gave. Loading the same file for the same language again, as the title does after an
// update that brought no new texts, then costs no parse.
struct FileTexts {
    size_t digest = 0;
    int lngIdx = 0;
    LanguageTexts texts;
};
std::map<std::string, FileTexts, std::less<>> parsedFiles;

// The reference points into the cache and holds until the same path is parsed again. Empty texts
// count as not parsed, which covers a newly made entry. If parsing throws, the entry keeps its
// earlier content.
const LanguageTexts& TextsOf(int lngIdx, const std::string& path, const Bytes& file) {
    const size_t digest = std::hash<std::string_view>()(AsText(file));
    FileTexts& parsed = parsedFiles[path];
    if (parsed.texts.empty() || parsed.digest != digest || parsed.lngIdx != lngIdx) {
        parsed = {digest, lngIdx, ReadLanguageFile(AsText(file), lngIdx)};
    }
    return parsed.texts;
}

std::string DefaultMapDownloadUrl() {
    const std::string& host = Deployment::Current().objectStoragePrefix;
    // The slash is added only where the prefix lacks one, so both spellings of the host give the
    // same address.
    return host + (host.ends_with('/') ? "" : "/") + kUserMapPath;
}

ColorGrid ColorsOf(const StagePtr& stage) {
    // Turns a null stage into an exception, because the colour getters return by value and have no
    // way to say "none".
    if (!stage) throw std::out_of_range("there is no such stage");
    return stage->frameData.ToColorGrid();
}

int FirstLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return Language::Korean;
        case SystemLanguage::ChineseTraditional: return Language::TraditionalChinese;
        case SystemLanguage::Japanese: return Language::Japanese;
        case SystemLanguage::Vietnamese: return Language::Vietnamese;
        default: return Language::English;
    }
}

std::string BannerPath(const char* name) {
    return fmt::format("banner/{}{}", name, DataMgr::GetLngIdx() == Language::Korean ? "" : "_worldwide");
}

// The text of a family such as "_ability_simple_" for the ability's type; none for an unknown type.
std::optional<std::string> AbilityText(const std::string& family, const AbilityData& ability) {
    // Indexed by the numeric value of AbilityType, so the order here must follow the enum. A new
    // type needs its name at the matching place.
    static constexpr std::array kTypeNames{"createitem", "bonusitem", "bonusscore", "woolspeed", "stagetime",
                                           "combotime",  "comboslow", "combobonus", "createbox"};
    const auto type = static_cast<size_t>(ability.abilityType);
    // The cast makes a negative type a huge number, so this one test rejects both ends of the
    // range.
    if (type >= kTypeNames.size()) return std::nullopt;
    return DataMgr::GetString(family + kTypeNames[type]);
}

std::string ItemName(const AbilityData& ability) {
    return DataMgr::GetString(Format("_item_{0}", ability.itemId));
}

// `valueFormat` wraps each of the values that change with the level.
std::string AbilityDetail(const AbilityData* ability, const std::string& valueFormat) {
    // A missing ability reads "-", whereas one of an unknown type gives an empty text.
    if (!ability) return "-";
    const std::optional<std::string> text = AbilityText("_ability_detail_", *ability);
    if (!text) return "";

    const auto value = [&](const auto& shown) { return Format(valueFormat, shown); };
    const std::string time = value(DataMgr::GetMilliSecondToTimeString(ability->timeMs));
    switch (ability->abilityType) {
        // The order of the arguments is a contract with the language files: here {0} is the item's
        // name, {1} the count and {2} the time.
        case AbilityType::CreateItem: return Format(*text, ItemName(*ability), value(ability->itemCount), time);
        case AbilityType::CreateBox: return Format(*text, DataMgr::GetString(Format("item_{0}", ability->id)), time);
        case AbilityType::BonusItem: return Format(*text, value(ability->bonusPercent));
        case AbilityType::WoolSpeed: return Format(*text, ItemName(*ability), value(ability->bonusModification));
        default: return Format(*text, value(ability->bonusModification));
    }
}

void CollectProgress(const AchieveReport& report, int add, bool isDaily) {
    // Returning early keeps a zero step from creating an entry, which UpdateAchievement would
    // otherwise send.
    if (add == 0) return;
    DataHost& host = DataHost::Current();
    const std::optional<int> id = isDaily ? DataMgr::tables.FindDailyMission(report, host.DailyPatternIndex())
                                          : DataMgr::tables.FindAchievement(report);
    if (!id) return;

    std::vector<OneMessage::Achieve>& pending = host.CheckedAchieves();
    const auto found = std::ranges::find(pending, *id, &OneMessage::Achieve::id);
    // Progress for one id is merged into one entry: with 3 pending, adding 2 leaves a single entry
    // of 5.
    OneMessage::Achieve& entry = found == pending.end() ? pending.emplace_back() : *found;
    entry.set_id(*id);
    entry.set_progress(entry.progress() + add);
}

}  // namespace

GameTables DataMgr::tables;

DataMgr& DataMgr::Instance() {
    if (s_Instance) return *s_Instance;
    // The instance is stored before anything loads, so a nested Instance() call, such as one
    // through GetItemLimit, returns at once instead of starting over.
    s_Instance.reset(new DataMgr());
    Guarded([] { tables.Load(ReadAsset, Deployment::Current().tablePassPhrase); });
    // These steps need the loaded tables, so they follow Load. The default download address fills
    // in only when the rule table gave none, and the player is reset last, when the definitions
    // are in place.
    Define::SetDefineData(tables.defineData);
    if (RuleData.mapDownloadUrl.empty()) RuleData.mapDownloadUrl = DefaultMapDownloadUrl();
    DataHost::Current().ResetPlayer();
    return *s_Instance;
}

void DataMgr::RuntimeInitializeOnLoad() {
    s_Instance.reset();
    // Assigned in place, so the reference members of the class that alias parts of the tables stay
    // valid.
    tables = {};
    stages = StageLibrary(ReadAsset);
    photoMaxCount = 0;
    Define::SetDefineData({});
    // This leaves parsedFiles alone, so unchanged language files need no second parse after a
    // restart.
    ClearLangauge();
    OnChangeLanguage.Clear();
}

int64_t DataMgr::GetYarnNeedExp(YarnRate rate, int level) {
    // Levels count from 1, so level 1 reads the first entry. A rate or level outside the table
    // throws.
    return Define::yarnNeedExp.at(static_cast<size_t>(rate)).at(level - 1);
}

StagePtr DataMgr::GetStageData(int stageNumber) {
    return stages.GetStageData(stageNumber);
}

StagePtr DataMgr::GetStageData(int chapterIdx, int stageIdx) {
    // The form without a world in its name means the Speed world.
    return stages.GetStageData(World::Speed, chapterIdx, stageIdx);
}

StagePtr DataMgr::GetItemStageData(int chapterIdx, int stageIdx) {
    return stages.GetStageData(World::Item, chapterIdx, stageIdx);
}

StagePtr DataMgr::GetLineStageData(int chapterIdx, int stageIdx) {
    return stages.GetStageData(World::Line, chapterIdx, stageIdx);
}

StagePtr DataMgr::GetBigStageData(int stageNumber) {
    return stages.GetBigStageData(stageNumber);
}

StagePtr DataMgr::GetNonCheckStageData(int chapterNo, int stageIdx) {
    return stages.GetNonCheckStageData(chapterNo, stageIdx);
}

ColorGrid DataMgr::GetStageColors(int stageNumber) {
    return ColorsOf(GetStageData(stageNumber));
}

ColorGrid DataMgr::GetStageColors(int fileNo, int idx) {
    return ColorsOf(GetNonCheckStageData(fileNo, idx));
}

ChapterStage DataMgr::GetChapterStageValue(int stageNumber) {
    return StageLibrary::GetChapterStageValue(stageNumber);
}

int DataMgr::GetStageTotalIdx(int chapterIdx, int stageIdx) {
    // For big stages the chapter index is itself the base number, so no chapter offset is looked
    // up and no world need be selected.
    if (chapterIdx == Define::bigStageStartIdx) return chapterIdx + stageIdx;
    const std::optional<World> world = DataHost::Current().SelectedWorld();
    // Without loaded settings there is no selected world, and the result is 0.
    return world ? tables.ChapterOffset(*world, chapterIdx) + stageIdx : 0;
}

int DataMgr::GetItemStageTotalIdx(int chapterIdx, int stageIdx) {
    // With a chapter offset of 40, stage index 3 gives the item base plus 43.
    return Define::itemStageStartIdx + tables.ChapterOffset(World::Item, chapterIdx) + stageIdx;
}

int DataMgr::GetLineStageTotalIdx(int chapterIdx, int stageIdx) {
    return Define::lineStageStartIdx + tables.ChapterOffset(World::Line, chapterIdx) + stageIdx;
}

int DataMgr::GetRestrictMedal(int chapterIndex) {
    const std::optional<World> world = DataHost::Current().SelectedWorld();
    return world ? tables.GetRestrictMedal(*world, chapterIndex) : 0;
}

Node* DataMgr::GetChapterArt(int chapterId, Node* parent) {
    // Chapter ids count from 0 but the templates from 1, so id 0 looks for "chapter_1".
    const std::string own = kChapterArt + std::to_string(chapterId + 1);
    return Templates::Instantiate(Templates::Exists(own) ? own : kChapterArt + std::string("dummy"), parent);
}

std::shared_ptr<const BannerData> DataMgr::GetBannerData() {
    if (bannerData) return bannerData;
    // Only a successful read is cached, so while the table is absent each call tries again.
    if (auto table = ReadDataAsset<BannerData>(ReadAsset, BannerPath("banner_data"))) {
        bannerData = std::make_shared<BannerData>(std::move(*table));
    }
    return bannerData;
}

std::vector<BannerData> DataMgr::GetEventBannerDatas() {
    const std::string series = BannerPath("event_data");
    std::vector<BannerData> found;
    // The count found so far is also the next suffix: _0, _1 and so on. The first gap ends the
    // series, so with _0 and _2 present but no _1, only _0 is returned.
    while (auto table = ReadDataAsset<BannerData>(ReadAsset, fmt::format("{}_{}", series, found.size()))) {
        found.push_back(std::move(*table));
    }
    return found;
}

std::string DataMgr::GetAbilityDetail(const AbilityData* abilityData, std::string_view color) {
    // The colour "ff0000" yields the wrapper "<color=#ff0000>{0}</color>", whose {0} then takes
    // the value.
    return AbilityDetail(abilityData, "<color=#" + std::string(color) + ">{0}</color>");
}

std::string DataMgr::GetAbilityDetail(const AbilityData* abilityData) {
    return AbilityDetail(abilityData, "{0}");
}

std::string DataMgr::GetAbilityDetail(int abilityID) {
    return GetAbilityDetail(GetAbilityData(abilityID));
}

std::string DataMgr::GetAbilitySimpleDesc(const AbilityData* abilityData) {
    if (!abilityData) return "";
    const std::string text = AbilityText("_ability_simple_", *abilityData).value_or("");
    switch (abilityData->abilityType) {
        // These types name an item in their text; the others have nothing to fill in and return it
        // as it is.
        case AbilityType::CreateItem:
        case AbilityType::WoolSpeed:
        case AbilityType::CreateBox: return Format(text, ItemName(*abilityData));
        default: return text;
    }
}

std::string DataMgr::GetCollectionAbilityDesc(const AbilityData& ability) {
    return AbilityText("_collection_desc_", ability).value_or("-");
}

void DataMgr::FristLangauge() {
    // A filled table means a language is already loaded, so repeated calls cost nothing.
    if (!langaugeTable.empty()) return;
    if (GetLngIdx() == Language::NotChosen) {
        // Saved before loading because InitLangaugeTable reads the index back from the host. Later
        // starts then find a chosen language and skip this step.
        DataHost::Current().SaveLanguageIndex(FirstLanguage(Device::Info().language));
    }
    InitLangaugeTable();
}

void DataMgr::InitLangaugeTable() {
    ChangeLangauge(GetLngIdx());
}

void DataMgr::ChangeLangauge(int lngIdx, bool local) {
    // Must come first: loading does not overwrite existing keys, so texts of the previous language
    // would otherwise survive.
    ClearLangauge();
    const std::array files{Language::kCommonFile, Language::kNoticeFile};
    for (const char* file : files) AssetManager::UnloadAssetBundle(file, false);  // a newer one may have come
    // The common file is read first, so its text wins when the notice file has the same key.
    for (const char* file : files) LoadCommonString(lngIdx, file, local);

    Label::SetTranslator([](const std::string& key) { return GetString(key); });
    // An index outside the list, such as -1, leaves the labels' language unchanged, but the
    // listeners are still told.
    if (lngIdx >= 0 && lngIdx < Language::Count) Label::SetLanguage(Language::kCodes[lngIdx]);
    // Raised last, so that listeners which look up texts already get the new ones.
    OnChangeLanguage.Raise();
}

void DataMgr::LoadCommonString(int lngIdx, const std::string& path, bool local) {
    try {
        // A missing file makes value() throw, and the handler below turns that into a table
        // without its texts.
        const Bytes file = (local ? Resources::Read(path) : ReadAsset(path)).value();
        for (const auto& [key, text] : TextsOf(lngIdx, path, file)) langaugeTable.try_emplace(key, text);
    } catch (const std::exception&) {
        // What was read before the fault stays; the other keys are reported when they are looked up.
    }
}

void DataMgr::ClearLangauge() {
    langaugeTable.clear();
    bannerData.reset();
}

int DataMgr::GetLngIdx() {
    return DataHost::Current().LanguageIndex();
}

std::string DataMgr::GetString(std::string_view key) {
    return GetString(key, key);
}

std::string DataMgr::GetString(std::string_view key, std::string_view valuse) {
    if (std::optional<std::string> text = FindString(key)) return std::move(*text);
    // An empty table means no language is loaded yet, so lookups that early fall back silently, as
    // does an empty key.
    if (!langaugeTable.empty() && !key.empty()) Log::Error("The text \"{}\" is missing", key);
    return std::string(valuse);
}

std::optional<std::string> DataMgr::FindString(std::string_view key) {
    const auto found = langaugeTable.find(key);
    if (found == langaugeTable.end()) return std::nullopt;
    // Returns a copy, which outlives a later language change.
    return found->second;
}

std::string DataMgr::BuiltInString(std::string_view key) {
    try {
        const std::optional<Bytes> file = Resources::Read(Language::kCommonFile);
        if (!file) return std::string(key);
        // Asks the system locale rather than the host's saved index, so this works without any
        // player settings.
        const int language = FirstLanguage(LanguageOfLocale(SystemLocale()));
        for (auto& [name, text] : ReadLanguageFile(AsText(*file), language)) {
            // The first match wins, as it does in the loaded table. The parsed list is discarded
            // afterwards, so its text can be moved out.
            if (name == key) return std::move(text);
        }
    } catch (const std::exception&) {
        // The key stands in, as it would for any missing text.
    }
    return std::string(key);
}

std::string DataMgr::GetStageName(int stageId) {
    return GetString(Format("_stage_name_{0}", stageId));
}

std::string DataMgr::GetMilliSecondToTimeString(double time) {
    // Written as a negation so that NaN, for which every comparison is false, also gives "-".
    if (!(time > 0)) return "-";
    const int64_t ms = std::llround(time);
    const int64_t days = ms / Define::dayToMs;
    // Each remainder strips the larger units before dividing. 93784000 ms is 1 day, 2 hours, 3
    // minutes and 4 seconds, and shows as "1d 2h".
    const int64_t hours = ms % Define::dayToMs / Define::hourToMs;
    const int64_t minutes = ms % Define::hourToMs / Define::minToMs;
    const int64_t seconds = ms % Define::minToMs / Define::secondToMs;
    // Only the two largest units are shown and the rest is cut off, not rounded. A smaller unit of
    // zero still appears, as in "1d 0h".
    if (days > 0) return Format("{0}d {1}h", days, hours);
    if (hours > 0) return Format("{0}h {1}m", hours, minutes);
    if (minutes > 0) return Format("{0}m {1}s", minutes, seconds);
    return Format("{0}s", seconds);
}

void DataMgr::AchieveCheck(AchievementType achieveType, int subType, int add, bool isDaily) {
    CollectProgress({achieveType, subType}, add, isDaily);
}

void DataMgr::AchieveCheck(AchievementType achieveType, ItemID::Value item, int add, bool isDaily) {
    // isItem marks the subtype as an item id rather than a plain number.
    CollectProgress({.type = achieveType, .subType = item, .isItem = true}, add, isDaily);
}

bool DataMgr::UpdateAchievement() {
    DataHost& host = DataHost::Current();
    if (host.CheckedAchieves().empty()) return false;
    // The list is emptied before the send begins, so progress recorded meanwhile belongs to the
    // next batch and is not sent twice.
    host.SendMissionProgress(std::exchange(host.CheckedAchieves(), {}));
    return true;
}
