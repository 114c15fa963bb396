/*
 * The particles' own end and a call of StopParticle both arrive at ReportStop, which passes them
 * to onDisable.
 */
#include "foundation/ParticleStop.h"

REGISTER_COMPONENT(ParticleStop);

void ParticleStop::StopParticle() {
    SetActive(false);
    ReportStop();
}

void ParticleStop::OnCreate() {
    if (Particles* particles = ps()) particles->onStopped.Add(this, &ParticleStop::ReportStop);
}

void ParticleStop::ReportStop() {
    Call(onDisable, ps());
}
