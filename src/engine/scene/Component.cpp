/*
 * Derives whether a component runs from its creation, its enabled flag and its node's activity,
 * and calls OnEnable or OnDisable only when the result changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

Subscription Component::Start(Routine routine) {
    if (!node->ActiveInHierarchy()) return {};
    return Scheduler::Start(this, std::move(routine), &routines);
}

void Component::CreateIfActive() {
    if (created || !node->ActiveInHierarchy()) return;
    // Set before the hook, so that a hook which leads back here does not create twice.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && node->ActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Scenes::Enlist(this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}
