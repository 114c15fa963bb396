/*
 * Fills one row of the minimap for a stage and greys it while the stage isn't cleared. The list
 * hands Reload a row index, which is also the stage's index in the selected world, counted from 0;
 * a tap passes the same index back to the minimap.
 */
#include "lobby/map/MiniMapItem.h"

#include "lobby/map/StageIcons.h"
#include "lobby/map/WorldMinimap.h"
#include "lobby/map/WorldProgress.h"

REGISTER_COMPONENT(MiniMapItem);

namespace {

constexpr Color kGrayBack = Color::Rgb(0x8C8C8C);
constexpr Color kGrayNumberBack = Color::Rgb(0xCACACA);
constexpr Color kGrayNumber = Color::Rgb(0x525252);
constexpr Color kNumber = Color::Rgb(0x763F13);

}  // namespace

void MiniMapItem::OnLoad() {
    stageBtn->onClick.Add(this, [this] { WorldMinimap::Instance()->OnClickItem(Index()); });
}

void MiniMapItem::Reload(ListView* list, int itemIndex) {
    ListItem::Reload(list, itemIndex);
    UpdateItem(itemIndex);
}

void MiniMapItem::UpdateItem(int stage) {
    node->name = fmt::format("row_{}", stage + 1);
    stageNumber->SetText(std::to_string(stage + 1));
    medalIcon->SetSprite(StageIcons::OfStage(stage));
    // With stage 5 as the furthest cleared, row 5 has a gap of 1 and keeps its colours, while row
    // 6 has a gap of 0 and turns grey.
    SetGray(WorldProgress::Gap(stage) <= 0);
}

void MiniMapItem::SetGray(bool gray) {
    if (std::exchange(cacheGrayFlag, gray) == gray) return;

    medalIcon->material = backImg->material = numberBackImg->material = gray ? Material::Grey() : Material::Plain();
    backImg->color = gray ? kGrayBack : Color::White();
    numberBackImg->color = gray ? kGrayNumberBack : Color::White();
    stageNumber->color = gray ? kGrayNumber : kNumber;
}
