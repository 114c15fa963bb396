// Raises its event in every frame in which a finger is down, unless the last press selected one of its targets.
#pragma once

#include "engine/scene/Child.h"

class NoneTargetEvent : public Component {
public:
    Event<> onNoneTarget;

protected:
    void OnLoad() override;
    void OnUpdate() override;

private:
    Children<Node> targets{this, "target"};
    Ref<Node> selected;
};
