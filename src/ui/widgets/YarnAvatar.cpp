#include "ui/widgets/YarnAvatar.h"

#include "ui/IconMgr.h"

REGISTER_COMPONENT(YarnAvatar);

namespace {

constexpr float kFigureHeight = 130;

}  // namespace

void YarnAvatar::OnLoad() {
    imgBubble->SetActive(false);
    btnBubble->onClick.Add(this, &YarnAvatar::OnClick);
}

void YarnAvatar::OnDisable() {
    if (destroyWhenDisable) node->Destroy();
}

void YarnAvatar::OnDestroy() {
    // Lets go of the bubble sheet with the figure.
    if (Image* bubble = imgBubble.Get()) bubble->SetSprite(Sprite());
}

void YarnAvatar::SetBubble(int bubbleStatus, std::string text) {
    if (bubbleStatus == NONE) imgBubble->SetActive(false);
    if (bubbleStatus != NORMAL && bubbleStatus != BATTLEPASS) return;

    imgBubble->SetActive(true);
    imgBubble->SetSprite(IconMgr::GetBubble(bubbleStatus - NORMAL));
    imgBubble->node->SetLocalPosition({skeleton->node->Position().x, skeleton->node->Scale().y * kFigureHeight});
    txtBubble->SetText(std::move(text));
}

void YarnAvatar::SetBubbleDelay(int bubbleStatus, std::string text, float delay) {
    imgBubble->SetActive(false);
    Start(SetBubbleDelayRoutine(bubbleStatus, std::move(text), delay));
}

Routine YarnAvatar::SetBubbleDelayRoutine(int bubbleStatus, std::string text, float delay) {
    co_await Seconds(delay);
    SetBubble(bubbleStatus, std::move(text));
}

void YarnAvatar::KeepBubbleWithin(float left, float right) {
    // At its full size, though it may still be popping up.
    const float scale = glm::length(node->ToWorld().x);
    const float half = imgBubble->node->Size().x * 0.5f * scale;
    const float middle = imgBubble->node->WorldPosition().x;
    const float shift = std::max(0.f, left - (middle - half)) - std::max(0.f, middle + half - right);
    imgBubble->node->SetLocalPosition(imgBubble->node->LocalPosition() + Vec2(shift / scale, 0));
}

void YarnAvatar::SetClick(Action callback) {
    onClick = std::move(callback);
    btnBubble->SetInteractable(true);
    btnBubble->node->takesInput = true;
}
