#include "engine/scene/Child.h"
#include "engine/widgets/Toggle.h"
#include "foundation/SoundMgr.h"

namespace {

// Clicks whenever the toggle on its node changes.
class ToggleSound : public Component {
    Child<Toggle> toggle{this, "."};

    void OnCreate() override {
        toggle->onValueChanged.Add(this, [] { SoundMgr::Play("ButtonClick"); });
    }
};

REGISTER_COMPONENT(ToggleSound);

}  // namespace
