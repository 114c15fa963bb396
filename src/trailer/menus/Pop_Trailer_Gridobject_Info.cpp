/*
 * Fills one card for two kinds of object. The Open overloads for furniture and yarn first open the
 * popup through the base class, then write the widgets and show one of two panels: the description
 * for furniture, the emoji rows for a yarn. The name, size, value and rate widgets are shared, so
 * each of the two setters writes them all.
 */
#include "trailer/menus/Pop_Trailer_Gridobject_Info.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "state/trailer/PlayerFurniture.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_Trailer_Gridobject_Info);

namespace {

// By the bonus column of a taste.
constexpr std::array kMoodOfColumn{4, 3, 1, 0};

std::string Numbered(std::string_view family, int number) {
    return DataMgr::GetString(fmt::format("{}_{}", family, number));
}

}  // namespace

// Furniture is tried first, so an id found in both tables opens as furniture; an id in neither
// opens nothing.
void Pop_Trailer_Gridobject_Info::OpenFor(int id) {
    if (const FurnitureData* furniture = DataMgr::GetFurnitureData(id)) return Open(*furniture);
    if (const YarnData* yarn = DataMgr::GetYarnData(id)) Open(*yarn);
}

void Pop_Trailer_Gridobject_Info::Open(const FurnitureData& furnitureData, Action onClosed) {
    Open(std::move(onClosed));
    SetFurnitureInfo(furnitureData);
    emojiGroup->SetActive(false);
    furnitureDescPanel->SetActive(true);
}

void Pop_Trailer_Gridobject_Info::Open(const YarnData& yarnData, Action onClosed) {
    Open(std::move(onClosed));
    if (const TrailerYarnData* tastes = DataMgr::GetTrailerYarnData(yarnData.id)) SetYarnInfo(yarnData, *tastes);
    emojiGroup->SetActive(true);
    furnitureDescPanel->SetActive(false);
}

void Pop_Trailer_Gridobject_Info::SetRate(int rateIndex) {
    rateText->SetText(Numbered("_yarn_rate", rateIndex));
    rateImage->SetSprite(IconMgr::GetTrailerRateIcon(rateIndex));
}

void Pop_Trailer_Gridobject_Info::SetFurnitureInfo(const FurnitureData& data) {
    nameText->SetText(Numbered("_furniture_name", data.id));
    furnitureDescText->SetText(Numbered("_furniture_desc", data.id));
    sizeText->SetText(fmt::format("{0}x{1}", data.size.x, data.size.y));
    valueText->SetText(std::to_string(data.point));
    valueIconImage->SetSprite("trailer/point");
    SetRate(TKUtility::FurnitureRateToIndex(data.rate));

    const bool isOwned = PlayerFurniture::TryGetUserFurnitureData(data.id) != nullptr;
    objImage->SetSprite(isOwned ? IconMgr::GetFunritureIconImg(data.id, data.setId) : Sprite());
    // This must follow SetRate, which has just put the real rate icon there; the rate text stays
    // for a piece that the player doesn't own.
    if (!isOwned) rateImage->SetSprite("trailer/unknown");
}

void Pop_Trailer_Gridobject_Info::SetYarnInfo(const YarnData& data, const TrailerYarnData& tastes) {
    nameText->SetText(TKUtility::YarnFullName(data.id));
    objImage->SetSprite(IconMgr::GetYarnIcon(data.id));
    sizeText->SetText("2x2");
    valueText->SetText(Numbered("_yarn_kinds", TKUtility::YarnKindsToIndex(data.kinds)));
    valueIconImage->SetSprite(IconMgr::GetKindsColorIcon(data.kinds));
    SetRate(TKUtility::YarnRateToIndex(data.rate));

    for (int index = 0; index < emojiNode.size(); ++index) {
        // Rows beyond the tastes are hidden and skipped: with 2 tastes and 4 rows, rows 2 and 3
        // are turned off. Tastes beyond the rows aren't shown.
        emojiNode[index]->SetActive(index < std::ssize(tastes.yarnKindsData));
        if (!emojiNode[index]->ActiveSelf()) continue;
        const auto& taste = tastes.yarnKindsData[index];
        // at() throws for a column outside 0 to 3; column 0 gives mood 4 and column 3 gives mood
        // 0.
        emojiImages[index]->SetSprite(IconMgr::GetYarnEmojiSmallIcon(kMoodOfColumn.at(taste.value)));
        emojiText[index]->SetText(Numbered("_yarn_kinds", taste.key + 1));
    }
}
