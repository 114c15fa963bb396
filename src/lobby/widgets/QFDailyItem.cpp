/*
 * Sets both looks in full on each call, so a cell that is filled again keeps nothing of its last
 * item.
 */
#include "lobby/widgets/QFDailyItem.h"

REGISTER_COMPONENT(QFDailyItem);

void QFDailyItem::SetDailyItem(Sprite ground, Sprite icon, std::string count, bool buyComplete) {
    imgRect->SetSprite(std::move(ground));
    imgIcon->SetSprite(std::move(icon));
    imgRect->material = imgIcon->material = buyComplete ? Material::Grey() : Material::Plain();
    txtMyCount->SetText(buyComplete ? "판매 완료" : std::move(count));
    button->SetInteractable(!buyComplete);
}
