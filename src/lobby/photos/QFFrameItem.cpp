/*
 * Two passive displays: the caller hands in finished sprites, texts and figures, and the setters
 * write them to the child widgets without keeping any state of their own.
 */
#include "lobby/photos/QFFrameItem.h"

REGISTER_COMPONENT(QFFrameItem);
REGISTER_COMPONENT(QFframeSate);

namespace {
constexpr int kSixty = 60;
}

void QFFrameItem::SetFrameItem(Sprite ground, Sprite icon, int level, std::string title, int sizeX, int sizeY, int time,
                               int index, std::function<void(int)> buttonClick) {
    imgIconGround->SetSprite(std::move(ground));
    imgIcon->SetSprite(std::move(icon));
    txtLevel->SetText(std::to_string(level));
    txtTitle->SetText(std::move(title));
    txtSize->SetText(fmt::format("{} X {}", sizeX, sizeY));
    // 125 seconds become 2 minutes and 5 seconds, both padded to two digits.
    txtTime->SetText(fmt::format("{:02}분 {:02}초", time / kSixty % kSixty, time % kSixty));
    // The handler holds its own index and callback, so it doesn't depend on the caller's
    // variables.
    button->onClick.Set(this, [index, buttonClick = std::move(buttonClick)] { Call(buttonClick, index); });
}

void QFframeSate::SetState(Sprite rect, Sprite icon, Sprite level, float percent, std::string count) {
    imgRect->SetSprite(std::move(rect));
    imgIcon->SetSprite(std::move(icon));
    imgLv->SetSprite(std::move(level));
    imgGauge->fillAmount = percent;
    txtCount->SetText(std::move(count));
}
