/*
 * Gives the fields of particle systems and their bursts the names they are described by. The names
 * are separate strings, so renaming a member does not rename its field. `Play` and `Stop` are also
 * registered as handlers, and both reach the systems in the children too.
 */
#include "engine/particles/particle_system.h"

namespace sandfin {

// The time counts in seconds from the start of a cycle, so a burst at 0 goes off in the first step
// after `Begin`, and again in each cycle of a looping system.
void ParticleBurst::Describe(Type<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// The members `properties` and `isDrawnElsewhere`, which `Draw` reads, are not described here.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Field("rate", &ParticleSystem::rate)
      .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("box", &ParticleSystem::box)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("angle", &ParticleSystem::angle)
      .Field("spin", &ParticleSystem::spin)
      .Field("colors", &ParticleSystem::colors)
      .Field("acceleration", &ParticleSystem::acceleration)
      .Field("drag", &ParticleSystem::drag)
      .Field("wobble", &ParticleSystem::wobble)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("texture", &ParticleSystem::texture)
      .Field("blend", &ParticleSystem::blend)
      .Field("facing", &ParticleSystem::facing)
      .Field("stretch", &ParticleSystem::stretch)
      .Handler("Play", &ParticleSystem::Play)
      .Handler("Stop", &ParticleSystem::Stop);
}

}  // namespace sandfin
