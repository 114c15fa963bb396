#include "ui/system/TouchFX.h"

#include "ui/input/InputManager.h"

REGISTER_COMPONENT(TouchFX);

namespace {
constexpr size_t kPoolingCount = 10;
}

void TouchFX::OnCreate() {
    InputManager::onClick.Add(this, &TouchFX::ActiveTouchFX);
}

void TouchFX::ActiveTouchFX(Vec2 position) {
    if (idx == fxPool.size()) fxPool.emplace_back(Clone(touchFX.Get()));
    Particles& effect = *fxPool[idx];
    idx = (idx + 1) % kPoolingCount;
    effect.node->SetWorldPosition(position);
    effect.SetActive(true);
    effect.Play();
}
