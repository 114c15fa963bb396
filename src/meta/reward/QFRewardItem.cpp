/*
 * Fills the cell's icon and count, with the overloads for ids and furniture ending in the one that
 * takes a sprite.
 */
#include "meta/reward/QFRewardItem.h"

#include "data/DataMgr.h"
#include "data/ItemID.h"
#include "engine/text/Format.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(QFRewardItem);

namespace {
constexpr int kFurnitureBoxesPerGrant = 3;
constexpr float kLargestNativeSide = 75;
constexpr float kFittedSide = 70;
}  // namespace

void QFRewardItem::SetItem(int id, int count) {
    // This id reads as x3 whatever count is passed.
    SetItem(IconMgr::GetIcon(id), id == ItemID::FurnitureBoxCount ? kFurnitureBoxesPerGrant : count);
}

void QFRewardItem::SetItem(const Sprite& sprite, int count) {
    const Vec2 size = sprite.Size();
    const float longerSide = std::max(size.x, size.y);
    imgIcon->SetSprite(sprite);
    // Keeps the proportions: 150 by 100 shrinks to 70 by about 47, while 75 by 60 stays as it is.
    imgIcon->node->SetSize(longerSide > kLargestNativeSide ? size * (kFittedSide / longerSide) : size);
    txtIcon->SetText(Format("x{0}", count));
}

void QFRewardItem::SetFurniture(int id, int count) {
    const FurnitureData* furniture = DataMgr::GetFurnitureData(id);
    // Furniture without data still gets its count, beside the empty icon.
    SetItem(furniture ? IconMgr::GetFunritureIconImg(id, furniture->setId) : IconMgr::Empty, count);
}
