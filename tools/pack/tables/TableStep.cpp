// Turns content/tables/*.json into the data tables and data assets.
#include <set>

#include "data/GameTables.h"
#include "engine/core/Strings.h"
#include "foundation/Deployment.h"
#include "foundation/TavikConverter.h"
#include "tools/pack/tables/ContentFiles.h"
#include "tools/pack/tables/TableChecks.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

using Converter = Bytes (*)(const fs::path& source);
using Assets = std::map<std::string, Bytes>;  // by asset path

struct Clouds {
    std::vector<CloudData> datas;
    RECORD("Clouds", datas)
};

struct NameFilter {
    std::vector<std::string> filterList;
    RECORD("NameFilter", filterList)
};

// Turns one JSON source into the binary form of a table, with T deciding both what is parsed and
// which record type is written. Faults at either end come out as a ContentError that names the
// source.
template <class T>
Bytes ToTable(const fs::path& source) {
    const T table = ReadJson<T>(source);
    // Decided at compile time: lists whose records have an id get the test for duplicates, and
    // other types compile without it. The shop offers are held by pointer and named by shopID, so
    // CheckShop looks for their duplicates instead.
    if constexpr (requires { table.front().id; }) {
        std::set<int> ids;
        for (const auto& record : table) {
            if (!ids.insert(record.id).second) throw ContentError(source, fmt::format("{} occurs twice", record.id));
        }
    }
    // ReadJson has already wrapped the faults of parsing. This does the same for a value that
    // parses but cannot be written.
    try {
        return Nrbf::Write(RecordType::Of<T>(), &table);
    } catch (const FormatError& error) {
        throw ContentError(source, error.what());
    }
}

// Parsing into T and writing it out again checks the source against the type, and the asset holds
// the JSON made from T rather than the source text itself.
template <class T>
Bytes ToJsonAsset(const fs::path& source) {
    return ToBytes(Json::ToText(ReadJson<T>(source)));
}

// PackTables hands the same pass phrase to GameTables::Load, which reads this asset back.
Bytes ToRules(const fs::path& source) {
    return GameTables::RulesFile(ReadJson<RuleData>(source), Deployment::Development().tablePassPhrase);
}

Bytes ToNameFilter(const fs::path& source) {
    const auto filter = ReadJson<NameFilter>(source);
    if (std::ranges::count(filter.filterList, "") > 0) throw ContentError(source, "an empty word would ban every name");
    return ToBytes(Json::ToText(filter));
}

// Serves twice: Convert finds the converter by the exact asset path, and ConvertAll demands that
// every path listed here has a source. A new table that the game cannot do without needs a row
// here.
const std::map<std::string, Converter> kRequired{
    {"data/cl_maildatas", ToTable<std::vector<MailData>>},
    {"data/data_abilitydata", ToTable<std::vector<AbilityData>>},
    {"data/data_achievement", ToTable<std::vector<AchievementData>>},
    {"data/data_attend", ToTable<AttendPatternData>},
    {"data/data_battlepassdata", ToTable<BattlePassData>},
    {"data/data_chapter", ToTable<std::vector<ChapterData>>},
    {"data/data_chapter_im", ToTable<std::vector<ChapterData>>},
    {"data/data_collectiondata", ToTable<std::vector<CollectionData>>},
    {"data/data_dailymission", ToTable<std::vector<AchievementData>>},
    {"data/data_dailypattern", ToTable<std::vector<DailyPatternData>>},
    {"data/data_etcprice", ToTable<EtcPriceData>},
    {"data/data_furniture", ToTable<std::vector<FurnitureData>>},
    {"data/data_furniture_set", ToTable<std::vector<FurnitureSetData>>},
    {"data/data_potiondata", ToTable<decltype(GameTables::potionDatas)>},
    {"data/data_shop", ToTable<decltype(GameTables::shopDatas)>},
    {"data/data_struct", ToTable<StageStruct>},
    {"data/data_struct_im", ToTable<StageStruct>},
    {"data/data_struct_line", ToTable<StageStruct>},
    {"data/data_traileryarn", ToTable<decltype(GameTables::trailerYarnDataDic)>},
    {"data/data_yarn", ToTable<std::vector<YarnData>>},
    {GameTables::kRulesPath, ToRules},
};

// By the start of the asset path.
const std::map<std::string, Converter> kOptional{
    {"banner/", ToJsonAsset<BannerData>},
    {"data/chapterClouds", ToJsonAsset<Clouds>},
    {"data/name_filter_kr", ToNameFilter},
    {"data_asset/art_package_data", ToJsonAsset<ArtPackageData>},
    {"data_asset/define_data", ToJsonAsset<DefineData>},
};

Bytes Convert(const std::string& assetPath, const fs::path& source) {
    // The exact path goes first, then the beginnings. No beginning in kOptional starts another
    // one, so their order does not matter: data/chapterClouds_2 matches just one. A file that fits
    // nothing is an error, so a misspelled name cannot go unnoticed.
    if (kRequired.contains(assetPath)) return kRequired.at(assetPath)(source);
    for (const auto& [start, convert] : kOptional) {
        if (assetPath.starts_with(start)) return convert(source);
    }
    throw ContentError(source, "is no table that the game reads");
}

Assets ConvertAll(const fs::path& folder) {
    Assets assets;
    for (const fs::path& source : FilesBelow(folder, ".json")) {
        // The path below the folder, without its extension, becomes the asset path. A file
        // directly in the folder goes to data: data_yarn.json gives data/data_yarn, while
        // banner/spring.json gives banner/spring.
        const fs::path name = source.lexically_relative(folder).replace_extension();
        const std::string assetPath = name.has_parent_path() ? name : "data" / name;
        assets[assetPath] = Convert(assetPath, source);
    }
    for (const auto& [assetPath, convert] : kRequired) {
        if (!assets.contains(assetPath)) throw ContentError(folder, "has no source of " + assetPath);
    }
    return assets;
}

// Other steps write to the same folders, so a list tells what an earlier run of this one has left there.
void ReplaceAssets(const Folders& folders, const Assets& assets) {
    // A missing list reads as empty, so a first run deletes nothing. Otherwise an asset goes when
    // the last run wrote it and this one no longer makes it.
    const fs::path listFile = folders.scratch / "tables.written";
    const std::string earlier = Files::ReadText(listFile).value_or("");
    for (const std::string_view assetPath : Words(earlier)) {
        if (!assets.contains(std::string(assetPath))) Files::Delete(folders.resources / assetPath);
    }

    std::string written;
    for (const auto& [assetPath, content] : assets) {
        WriteAsset(folders.resources / assetPath, content);
        written += assetPath + "\n";
    }
    // Written after the assets, so the list names files that have all been written.
    WriteAsset(listFile, AsBytes(written));
}

void PackTables(const Folders& folders) {
    const fs::path folder = folders.content / "tables";
    // Converting, loading and checking all happen in memory. Files are touched in ReplaceAssets at
    // the end, so a faulty source leaves the assets of the last run as they were.
    const Assets assets = ConvertAll(folder);

    // Checking what the game's own loader makes of them also proves that they load.
    GameTables tables;
    // Stands in for the disk: the loader gets the bytes just converted, and nothing for a path
    // that no source produced.
    const auto read = [&](const std::string& path) {
        return assets.contains(path) ? std::optional(assets.at(path)) : std::nullopt;
    };
    tables.Load(read, Deployment::Development().tablePassPhrase);
    CheckTables(tables, folder);

    ReplaceAssets(folders, assets);
}

const PackStep step("tables", PackTables);

}  // namespace
}  // namespace pack
