/*
 * Makes a plankton cloud react to the shark: the particles scatter, the light brightens and any
 * prey hidden inside appears. The trigger handlers set `_isInteracting`, which OnFrame turns into
 * a target for the light. The objective, the sound and the prey belong to the first entry, while
 * scattering repeats on later ones.
 */
#include "game/objects/plankton.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lighting.h"
#include "framework/utility/extensions.h"
#include "game/fog/revealer.h"
#include "game/level/game_manager.h"
#include "game/prey/prey.h"
#include "game/shark/shark_contact.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void Plankton::Describe(Type<Plankton>& type) {
  type.Field("_pfxObj", &Plankton::_pfxObj)
      .Field("_pfx", &Plankton::_pfx)
      .Field("_pfxInteract", &Plankton::_pfxInteract)
      .Field("_pushAwayForce", &Plankton::_pushAwayForce)
      .Field("_light", &Plankton::_light)
      .Field("_fogOfWarRevealer", &Plankton::_fogOfWarRevealer);
}

void Plankton::OnCreate() {
  // Taken before OnFrame starts to change the light, as the level to return to.
  if (_light) _defaultLightIntensity = _light->intensity;
  if (_fogOfWarRevealer) _fogOfWarRevealer->SetEnabled(false);
  _prey = GetComponentInChildren<Prey>();
  if (!_prey) return;
  _prey->SetTransparency(0, /*fade=*/false);
  _prey->Owner().SetActive(false);
}

void Plankton::OnFrame() {
  constexpr float kStirredIntensity = 100;
  const std::optional<float> sqrDistance = SqrDistanceToShark(GetTransform());
  if (!sqrDistance) return;
  Extensions::SetActiveIfChanged(_pfxObj, *sqrDistance < MIN_DIST_TO_PLAYER_SQRD);
  if (!_light) return;
  // The step is the frame's seconds, so the light changes by at most 1 a second: from 2 it reaches
  // 5 after about three seconds.
  _light->intensity =
      MoveTowards(_light->intensity, _isInteracting ? kStirredIntensity : _defaultLightIntensity,
                  Time::Delta());
}

void Plankton::OnTriggerEnter(Ref<Collider> other) {
  if (!IsShark(other) || !GameManager::_pExists()) return;
  if (_pfxInteract) _pfxInteract->Play();
  _isInteracting = true;
  PushParticlesAway();
  if (_fogOfWarRevealer) _fogOfWarRevealer->SetEnabled(true);
  if (std::exchange(_hasPlayerEnteredOnce, true)) return;

  GameManager::_pInstance()->TryCompleteObjective(eLevelObjectiveType::SWIM_THROUGH_PLANKTON);
  TervaneAudio::PlaySFX("PLANKTON");
  if (!_prey) return;
  _prey->SetTransparency(1, /*fade=*/true);
  _prey->Owner().SetActive(true);
}

void Plankton::OnTriggerExit(Ref<Collider> other) {
  if (!IsShark(other)) return;
  // Restarts the system that PushParticlesAway stopped on entry.
  if (_pfx) _pfx->Play();
  _isInteracting = false;
}

void Plankton::PushParticlesAway() {
  if (!_pfx) return;
  _pfx->Stop();
  // Particle positions are relative to the system unless it works in world space, so the centre
  // has to match.
  const Vec3 center = _pfx->worldSpace ? _pfx->GetTransform().Position() : Vec3(0);
  // Seeded with the object's id, so the sequence of offsets is the same at each entry.
  RandomSequence scatter(InstanceId());
  for (Particle& particle : _pfx->Particles()) {
    // The random offset varies only the direction; normalising makes the added speed
    // `_pushAwayForce` whatever the particle's distance.
    particle.velocity +=
        Normalized(particle.position - center + scatter.InsideUnitSphere()) * _pushAwayForce;
  }
}

}  // namespace sandfin
