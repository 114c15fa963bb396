#pragma once

#include <functional>

#include "engine/animation/Particles.h"
#include "engine/scene/Component.h"

// Tells its owner when the particles of its node have stopped.
class ParticleStop : public Component {
public:
    std::function<void(Particles*)> onDisable;

    Particles* ps() const { return node->Get<Particles>(); }
    // Deactivates the node, and reports that as a stop.
    void StopParticle();

private:
    void OnCreate() override;
    void ReportStop();
};
