/*
 * Clones ten copies of the effect at creation and moves the next one to each click. The copies are
 * used in turn, so an eleventh quick tap takes the first again, even if it is still playing.
 */
#include "ui/system/TouchFX.h"

#include "ui/input/InputManager.h"

REGISTER_COMPONENT(TouchFX);

namespace {
constexpr size_t kPoolingCount = 10;
}

void TouchFX::OnCreate() {
    for (size_t i = 0; i < kPoolingCount; ++i) fxPool.emplace_back(Clone(touchFX.Get()));
    InputManager::onClick.Add(this, &TouchFX::ActiveTouchFX);
}

void TouchFX::ActiveTouchFX(Vec2 position) {
    if (!switchedOn) return;
    Particles& effect = *fxPool[idx];
    idx = (idx + 1) % kPoolingCount;
    effect.node->SetWorldPosition(position);
    effect.SetActive(true);
    effect.Play();
}

void TouchFX::SetScale(float x, float y, float z) {
    fxScale = {x, y, z};
    for (const Ref<Particles>& effect : fxPool) effect->node->SetScale(Vec2(fxScale));
}
