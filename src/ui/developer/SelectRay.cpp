#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Component.h"
#include "ui/input/InputManager.h"

namespace {

// For development scenes: logs what lies under the pointer at every press.
class SelectRay : public Component {
    void OnUpdate() override {
        if (!InputManager::GetMouseButtonDown(0)) return;
        Log::Info("[Ray]");
        for (const Node* hit : EventSystem::HitAll(InputManager::mousePosition())) Log::Info("{}", hit->name);
    }
};

REGISTER_COMPONENT(SelectRay);

}  // namespace
