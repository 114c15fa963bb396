#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"
#include "ui/input/InputManager.h"

namespace {

// For development scenes: at every press, logs the colliders under the pointer in the world of the camera beside it.
class SelectRay : public Component {
    void OnUpdate() override {
        if (!InputManager::GetMouseButtonDown(0)) return;
        Log::Info("[Ray]");
        const Camera* camera = node->GetInParents<Camera>();
        if (!camera || !camera->World()) return;
        for (const Collider* hit : Collider::AllAt(*camera->World(), InputManager::mouseWorldPosition(*camera))) {
            Log::Info("{}", hit->node->name);
        }
    }
};

REGISTER_COMPONENT(SelectRay);

}  // namespace
