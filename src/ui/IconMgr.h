// Finds the pictures of the game's things by their ids: it knows how the sheets and their sprites are named. A sheet
// comes from its downloaded bundle, or else from the built-in resources, and is read once. No lookup fails: what is
// missing gives no sprite, or `Empty` where that is said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/YarnTables.h"
#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

class Rig;
class YarnAvatar;

class IconMgr {
public:
    struct DefaultFill {
        Sprite floor;
        Sprite leftWall;
        Sprite rightWall;
    };

    // The lobby sets these when it starts.
    static inline Sprite Empty;
    static inline Sprite SpExit;
    static inline Sprite SpRetry;
    static inline std::vector<Color> knitColors;

    // Items. GetIcon also knows yarns and furniture; it and GetSmallIcon fall back on Empty.
    static Sprite GetIcon(int id);
    static Sprite GetSmallIcon(int id);
    static Sprite GetShopIcon(int id);
    static Sprite GetShopPackageIcon(std::string_view spriteName);
    static Sprite GetSystemConsumeIcon(int id) { return Indexed("ic_consume", id); }

    // Yarn characters and collections; an unknown one gets its stand-in's picture.
    static Sprite GetYarnIcon(int id);
    static Sprite GetYarnCireIcon(int id);
    static Sprite GetYarnImage(int id);
    static Sprite GetCollectionIcon(int id);
    // A new figure, which the caller owns. The caller's file includes ui/widgets/YarnAvatar.h.
    template <class Avatar = YarnAvatar>
    static Avatar* GetYarnAvatar(int id, Node* parent = nullptr) {
        Node* figure = InstantiateYarn(id, parent);
        return figure ? figure->Get<Avatar>() : nullptr;
    }

    static Sprite GetAbilityIcon(const AbilityData& abilityData);
    static Sprite GetSkillIcon(int id);
    static Sprite GetYarnStickerImg(int imgId);

    // By position in their sheet. A rate or a kind may be given as its enumerator or its number.
    static Sprite GetRateIcon(auto rate) { return Indexed("ic_rateframe", static_cast<int>(rate)); }
    static Sprite GetBigRateIcon(auto rate) { return Indexed("ic_big_rateframe", static_cast<int>(rate)); }
    static Sprite GetTrailerRateIcon(auto rate) { return Indexed("ic_trailer_rateframe", static_cast<int>(rate)); }
    static Sprite GetNameplate(auto rate) { return Indexed("ic_nameplate", static_cast<int>(rate)); }
    static Sprite GetSimpleNameplate(auto rate) { return Indexed("ic_simple_nameplate", static_cast<int>(rate)); }
    static Sprite GetKindsIcon(auto kind) { return Indexed("ic_kind", static_cast<int>(kind) - 1); }
    static Sprite GetKindsColorIcon(auto kind) { return Indexed("ic_kind_color", static_cast<int>(kind) - 1); }
    static Sprite GetBigRateAddonIcon(int id) { return Indexed("ic_big_rateframe_addon", id); }
    static Sprite GetYarnEmojiIcon(int index) { return Indexed("ic_big_emoji", index); }
    static Sprite GetYarnEmojiSmallIcon(int index) { return Indexed("ic_emoji", index); }
    static Sprite GetBubble(int id) { return Indexed("ic_yarnbubble", id); }
    static Sprite GetStageButtonIcon(int id) { return Indexed("ic_stage", id); }

    static Sprite GetBannerImg(const std::string& sheetPath, int index);

    // Stage pictures; these fall back on Empty.
    static Sprite GetStageIcon(int chapterIdx, int stageIdx);
    static Sprite GetItemStageIcon(int chapterIdx, int stageIdx);
    static Sprite GetLineStageIcon(int chapterIdx, int stageIdx);
    static Sprite GetBigStageIcon(int stageId);
    // The ground behind a stage's picture; there are three, which repeat by chapter.
    static Sprite GetGradation(int chapter);
    // Releases the downloaded sheets of the speed world, the special stages and the shop.
    static void ClearStageIcon();

    // The trailer. `spriteName` is what comes before the id.
    static Sprite GetFurnitureImg(int id, int setid, std::string_view spriteName);
    static Sprite GetFunritureIconImg(int id, int setid);
    // Releases the downloaded furniture sheets and closes their bundles.
    static void ClearFurnitureImg();
    static std::vector<Sprite> GetCaravanImg(int colorIndex);
    static std::vector<Sprite> GetCampingCarImg(int colorIndex);
    static DefaultFill GetDefaultFill();

    // New instances, which the caller owns; null when there is none.
    static Node* GetTrailerBackground(int index, Node* parent = nullptr);
    // Of a reward box.
    static Rig* GetSkeleton(int id, Node* parent = nullptr);

private:
    static Sprite Indexed(std::string_view sheetName, int index);
    static Node* InstantiateYarn(int id, Node* parent);
};
