/*
 * Keeps lobby widgets in step with the world on show. An enabled widget listens to both world
 * events of QFStateBar, and either one leads to its SetStageMode, where the image and text kinds
 * pick one of three configured values and hand it to their image or label. The flag that comes
 * with the events is dropped, so a fresh switch and a plain refresh look the same.
 */
#include "lobby/bars/TKStageModeSub.h"

#include "lobby/bars/QFStateBar.h"

REGISTER_COMPONENT(EventStageModeSub);
REGISTER_COMPONENT(ImageStageModeSub);
REGISTER_COMPONENT(TextStageModeSub);

namespace {

using StageMode = LocalData::StageModeValue;

// Whatever is neither speed nor item gets the line value. The result refers to an argument, so
// pass members, not temporaries.
template <class T>
const T& OfWorld(StageMode world, const T& speed, const T& item, const T& line) {
    if (world == StageMode::SpeedMode) return speed;
    return world == StageMode::ItemMode ? item : line;
}

}  // namespace

void TKStageModeSub::OnEnable() {
    const auto follow = [this](StageMode world, bool) { SetStageMode(world); };
    listeners.Add(QFStateBar::updateStageMode.Add(this, follow));
    listeners.Add(QFStateBar::LobbyOpen.Add(this, follow));
}

void ImageStageModeSub::Configure(Attributes& attributes) {
    ReadSprite(attributes, "normalWorldSprite", normalWorldSprite);
    ReadSprite(attributes, "itemWorldSprite", itemWorldSprite);
    ReadSprite(attributes, "hardWorldSprite", hardWorldSprite);
    attributes.Read("setNativeSize", setNativeSize);
}

void ImageStageModeSub::SetStageMode(StageMode modeValue) {
    Show(OfWorld(modeValue, normalWorldSprite, itemWorldSprite, hardWorldSprite));
}

void ImageStageModeSub::Show(const Sprite& sprite) {
    Image* image = targetImage ? targetImage.Get() : node->Get<Image>();
    if (!image) return;
    image->SetSprite(sprite);
    // The size comes from the sprite, so it is set last.
    if (setNativeSize) image->SetNativeSize();
}

void TextStageModeSub::Configure(Attributes& attributes) {
    attributes.Read("normalKey", normalKey);
    attributes.Read("changeKey", changeKey);
    attributes.Read("hardkey", hardkey);
}

void TextStageModeSub::SetStageMode(StageMode modeValue) {
    Show(OfWorld(modeValue, changeKey, normalKey, hardkey));
}

void TextStageModeSub::Show(const std::string& key) {
    if (Label* label = targetText ? targetText.Get() : node->Get<Label>()) label->SetKey(key);
}
