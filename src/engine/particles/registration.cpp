/*
 * Hands the particle component types to the engine's registration in one call.
 */
#include "engine/registration.h"

#include "engine/particles/motes.h"
#include "engine/particles/particle_system.h"

namespace sandfin {

void RegisterParticles() { RegisterTypes<ParticleSystem, Motes>(); }

}  // namespace sandfin
