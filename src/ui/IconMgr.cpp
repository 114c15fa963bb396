/*
 * Turns an id into a sheet path and a sprite name or position, and looks the sprite up there. Most
 * lookups go through Sheet, which keeps the downloaded sheets in one map shared by the whole
 * class; Indexed and a few others read the built-in resources directly. The small helpers pass a
 * null sheet or sprite along, so a lookup can be chained without checks and takes its fallback at
 * the end. Each downloaded sheet carries a tag that says which of the two Clear methods drops it.
 */
#include "ui/IconMgr.h"

#include <map>

#include "assets/AssetManager.h"
#include "data/DataMgr.h"
#include "data/ItemKinds.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/scene/Templates.h"

namespace {

using SheetPtr = std::shared_ptr<const SpriteSheet>;

constexpr int kStandInYarn = ItemID::YarnEnd;
constexpr int kStandInCollection = 10000;
constexpr int kBigStagesPerSheet = 20;
constexpr int kGradationCount = 3;
constexpr int kSkillsPerSheet = 64;
constexpr int kNoSkill = -1;

// When a downloaded sheet is let go.
enum class Release { Never, WithStages, WithFurniture };

struct DownloadedSheet {
    SheetPtr sheet;
    Release release;
};

// By asset path. The engine itself keeps the built-in ones.
std::map<std::string, DownloadedSheet> downloaded;

// The tag counts only on the call that loads the sheet; a later call with another tag gets the
// stored sheet and leaves its tag alone. Callers of one path should therefore agree on it.
SheetPtr Sheet(const std::string& path, Release release = Release::Never) {
    const std::string asset = path + std::string(SpriteSheet::kExtension);
    if (const auto known = downloaded.find(asset); known != downloaded.end()) return known->second.sheet;
    // Nothing is stored for a built-in sheet, so a bundle that arrives later is picked up by the
    // next lookup.
    if (!AssetManager::IsHaveBundle(asset)) return SpriteSheet::Find(path);

    SheetPtr sheet;
    Guarded([&] { sheet = SpriteSheet::Parse(AssetManager::Load(asset).value_or(Bytes())); });
    // Stored even when reading failed and the sheet is null, so that a bad bundle is not read
    // again on each lookup. The null stays until a Clear method removes the entry.
    downloaded[asset] = {sheet, release};
    return sheet;
}

Sprite Named(const SheetPtr& sheet, std::string_view name) {
    return sheet ? sheet->Named(name) : nullptr;
}

Sprite Numbered(const SheetPtr& sheet, std::string_view namePart, int number) {
    return Named(sheet, fmt::format("{}{}", namePart, number));
}

// The size is compared as a signed number, so a negative index is simply out of range and gives
// null.
Sprite At(const SheetPtr& sheet, int index) {
    return sheet && index >= 0 && index < std::ssize(sheet->Sprites()) ? sheet->Sprites()[index] : nullptr;
}

std::vector<Sprite> All(const SheetPtr& sheet) {
    return sheet ? sheet->Sprites() : std::vector<Sprite>();
}

Sprite Or(const Sprite& sprite, const Sprite& fallback) {
    return sprite ? sprite : fallback;
}

// The yarns are spread over as many sheets as they need, numbered from 0.
Sprite YarnSprite(std::string_view sheetPrefix, int id) {
    // The first number without a sheet ends the search, so the sheets must be numbered without a
    // gap: with 0, 1 and 3 present, sheet 3 is not reached.
    for (int n = 0; const SheetPtr sheet = Sheet(fmt::format("{}{}", sheetPrefix, n)); ++n) {
        if (Sprite sprite = Numbered(sheet, "yarn_", id)) return sprite;
    }
    return id == kStandInYarn ? nullptr : YarnSprite(sheetPrefix, kStandInYarn);
}

Sprite StageSprite(std::string_view sheetPrefix, int sheetNumber, int index, Release release) {
    return Or(At(Sheet(fmt::format("{}{}", sheetPrefix, sheetNumber), release), index), IconMgr::Empty);
}

std::string AbilitySpriteName(const AbilityData& ability) {
    switch (ability.abilityType) {
        // The one ability whose picture depends on its item: itemId 7 gives "ic_createitem_7".
        case AbilityType::CreateItem: return fmt::format("ic_createitem_{0}", ability.itemId);
        case AbilityType::BonusItem: return "ic_bonusitem";
        case AbilityType::BonusScore: return "ic_bonusscore";
        case AbilityType::WoolSpeed: return "ic_woolspeed";
        case AbilityType::StageTime: return "ic_stagetime";
        case AbilityType::ComboSlow: return "ic_comboslow";
        default: return {};
    }
}

Node* InstantiateIfAny(const std::string& path, Node* parent) {
    return Templates::Exists(path) ? Templates::Instantiate(path, parent) : nullptr;
}

}  // namespace

Sprite IconMgr::GetIcon(int id) {
    if (id < 1) return Empty;
    // Yarns and furniture have sheets of their own, so they are sorted out before the common item
    // sheet is tried.
    if (ItemKinds::IsYarn(id)) return GetYarnCireIcon(id);
    if (ItemKinds::IsFurniture(id)) {
        const FurnitureData* furniture = DataMgr::GetFurnitureData(id);
        // The set id comes from the furniture table because the sheets are divided by set.
        return furniture ? GetFunritureIconImg(id, furniture->setId) : Empty;
    }
    return Or(Numbered(Sheet("image/icon"), "ic_", id), Empty);
}

Sprite IconMgr::GetSmallIcon(int id) {
    return Or(Numbered(Sheet("image/small_icon"), "samll_ic_", id), Empty);
}

Sprite IconMgr::GetShopIcon(int id) {
    return Numbered(Sheet("image/shop_icon", Release::WithStages), "shop_ic_", id);
}

Sprite IconMgr::GetShopPackageIcon(std::string_view spriteName) {
    return Named(Sheet("img_shop/ic_shop_package"), spriteName);
}

Sprite IconMgr::GetYarnIcon(int id) {
    return YarnSprite("img_icon/ic_yarn_", id);
}

Sprite IconMgr::GetYarnCireIcon(int id) {
    return YarnSprite("img_icon/ic_yarn_circle_", id);
}

Sprite IconMgr::GetYarnImage(int id) {
    const SheetPtr sheet = Sheet("img_icon/yarn_icon");
    return Or(Numbered(sheet, "yarn_ic_", id), Numbered(sheet, "yarn_ic_", kStandInYarn));
}

Sprite IconMgr::GetCollectionIcon(int id) {
    const SheetPtr sheet = SpriteSheet::Find("img_icon/ic_collection");
    return Or(Numbered(sheet, "ic_collection_", id), Numbered(sheet, "ic_collection_", kStandInCollection));
}

Sprite IconMgr::GetAbilityIcon(const AbilityData& abilityData) {
    return Named(Sheet("img_icon/ic_ability"), AbilitySpriteName(abilityData));
}

Sprite IconMgr::GetBannerImg(const std::string& sheetPath, int index) {
    return At(Sheet(sheetPath), index);
}

Sprite IconMgr::GetSkillIcon(int id) {
    if (id == kNoSkill) return Empty;
    const int offset = id - ItemID::SkillFrist;
    // Skills run on from sheet to sheet: an offset of 70 is sheet 70 / 64 = 1, position 70 % 64 =
    // 6.
    return Indexed(fmt::format("ic_skill_{}", offset / kSkillsPerSheet), offset % kSkillsPerSheet);
}

Sprite IconMgr::GetYarnStickerImg(int imgId) {
    return At(Sheet("img_sticker/ic_yarnsticker_0"), imgId);
}

Sprite IconMgr::GetStageIcon(int chapterIdx, int stageIdx) {
    return StageSprite("img_icon/ic_chapter_", chapterIdx, stageIdx, Release::WithStages);
}

Sprite IconMgr::GetItemStageIcon(int chapterIdx, int stageIdx) {
    return StageSprite("img_icon/ic_chapter_im_", chapterIdx, stageIdx, Release::Never);
}

Sprite IconMgr::GetLineStageIcon(int chapterIdx, int stageIdx) {
    return StageSprite("img_icon/ic_chapter_line_", chapterIdx, stageIdx, Release::Never);
}

Sprite IconMgr::GetBigStageIcon(int stageId) {
    const int offset = stageId - Define::bigStageStartIdx;
    // An offset of 45 from the first big stage is sheet 45 / 20 = 2, position 45 % 20 = 5.
    return StageSprite("img_icon/ic_bigstage_", offset / kBigStagesPerSheet, offset % kBigStagesPerSheet,
                       Release::WithStages);
}

Sprite IconMgr::GetGradation(int chapter) {
    // Chapters 0, 1 and 2 take their own number; chapter 7 takes 7 % 3 = 1.
    return Sprite::Get(fmt::format("map/common/gradation_{}", chapter % kGradationCount));
}

void IconMgr::ClearStageIcon() {
    // Only the map's hold on a sheet ends here; whoever still shares it keeps it, and the next
    // lookup loads it afresh.
    std::erase_if(downloaded, [](const auto& entry) { return entry.second.release == Release::WithStages; });
}

Sprite IconMgr::GetFurnitureImg(int id, int setid, std::string_view spriteName) {
    return Numbered(Sheet(fmt::format("img_furniture/ic_furniture_{0}", setid), Release::WithFurniture), spriteName,
                    id);
}

Sprite IconMgr::GetFunritureIconImg(int id, int setid) {
    // The icon is preferred, and the full picture from the same set's sheet stands in for a
    // missing one.
    return Or(GetFurnitureImg(id, setid, Define::Furniture_IconSprite_Name),
              GetFurnitureImg(id, setid, Define::Furniture_Sprite_Name));
}

void IconMgr::ClearFurnitureImg() {
    std::erase_if(downloaded, [](const auto& entry) {
        const bool isFurniture = entry.second.release == Release::WithFurniture;
        // Done inside the predicate because the bundle is closed by its asset path, which is the
        // map's key and goes with the entry.
        if (isFurniture) AssetManager::UnloadAssetBundle(entry.first, false);
        return isFurniture;
    });
}

std::vector<Sprite> IconMgr::GetCaravanImg(int colorIndex) {
    return All(Sheet(fmt::format("img_caravan/ic_caravan_{0}", colorIndex)));
}

std::vector<Sprite> IconMgr::GetCampingCarImg(int colorIndex) {
    return All(Sheet(fmt::format("img_campingcar/ic_campingcar_{0}", colorIndex)));
}

IconMgr::DefaultFill IconMgr::GetDefaultFill() {
    const SheetPtr sheet = SpriteSheet::Find("Image/default_furniture");
    return {Named(sheet, "default_floor"), Named(sheet, "default_leftwall"), Named(sheet, "default_rightwall")};
}

Node* IconMgr::GetTrailerBackground(int index, Node* parent) {
    return InstantiateIfAny(fmt::format("skeleton/trailer_background/trailer_background_{0}", index), parent);
}

Rig* IconMgr::GetSkeleton(int id, Node* parent) {
    if (!ItemKinds::IsRewardBox(id)) return nullptr;
    const Node* box = InstantiateIfAny(fmt::format("skeleton/box/box_{0}", id), parent);
    return box ? box->GetInChildren<Rig>() : nullptr;
}

Sprite IconMgr::Indexed(std::string_view sheetName, int index) {
    return At(SpriteSheet::Find(fmt::format("img_icon/{}", sheetName)), index);
}

Node* IconMgr::InstantiateYarn(int id, Node* parent) {
    Node* figure = InstantiateIfAny(fmt::format("skeleton/yarn/yarn_{0}", id), parent);
    return figure || id == kStandInYarn ? figure : InstantiateYarn(kStandInYarn, parent);
}
