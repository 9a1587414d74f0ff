/*
 * Runs the life of a particle system: starting, emitting, moving and ending. `Begin` only sets
 * flags; `OnLateFrame` does the work, first any prewarming, then one `Simulate` step, then
 * `EndIfSpent`. `_isEmitting` says that new particles are due, `_isPlaying` that there is anything
 * to simulate, so a stopped system plays on until its last particle is gone.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"

namespace sandfin {
namespace {

constexpr float kPrewarmStep = 0.1F;
// Keeps the cycle above zero, by which `RunEmitter` takes a remainder.
constexpr float kShortestDuration = 0.01F;
constexpr float kWobbleRate = 3;

/// A jump longer than this in one frame is a teleport, and leaves no particles along the way.
constexpr float kLongestStride = 5;

}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
    system->Begin();
  }
}

// Living particles play out their time; `EndIfSpent` finishes the system after the last one.
void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
    system->_isEmitting = false;
  }
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
    system->_particles.clear();
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && std::ssize(_particles) < maxParticles; ++i) {
    _particles.push_back(NewParticle());
    // Lets particles emitted by hand move and die in a system that was never begun.
    _isPlaying = true;
  }
}

// Nothing is emitted before the late frame: a pool activates an effect first and places it after.
void ParticleSystem::Begin() {
  // Playing a system that already emits does not restart it. After a stop it starts a new cycle
  // and keeps the particles still alive.
  if (_isEmitting) return;
  _isEmitting = _isPlaying = true;
  _needsPrewarm = prewarm && loop;
  _time = _owed = 0;
  _lastPosition.reset();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

// Ends at once, without the stop action.
void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _particles.clear();
  _isEmitting = _isPlaying = false;
}

void ParticleSystem::OnLateFrame() {
  if (!_isPlaying) return;
  if (std::exchange(_needsPrewarm, false)) {
    // Runs through the longest lifetime, about 20 steps for 2 seconds, so that a looping effect
    // starts out full.
    for (float time = 0; time < lifetime.y; time += kPrewarmStep) Simulate(kPrewarmStep);
  }
  Simulate(Time::Delta(useUnscaledTime ? Clock::Unscaled : Clock::Scaled));
  EndIfSpent();
}

void ParticleSystem::Simulate(float seconds) {
  // Exponential, so that two half steps slow a particle as much as one whole step.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity = (particle.velocity + acceleration * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    if (wobble == 0) continue;
    const float swing = particle.phase + particle.age * kWobbleRate;
    particle.position += Vec3(std::sin(swing), 0, std::cos(swing * 0.7F)) * wobble * seconds;
  }
  // Before emitting, so that the dead make room under `maxParticles` and new particles are not
  // aged in the step that creates them.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (_isEmitting && seconds > 0) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(duration, kShortestDuration);
  const float end = _time + seconds;
  for (const ParticleBurst& burst : bursts) {
    const bool isDue = burst.time >= _time && burst.time < end;
    // The second test catches bursts of the next cycle when a step wraps: with a cycle of 2 and a
    // step from 1.9 to 2.1, a burst at 0.05 is below 0.1 and goes off.
    if (isDue || (loop && burst.time < end - cycle)) Emit(burst.count);
  }

  const Vec3 here = GetTransform().Position();
  // The first step after `Begin` has no last position, which gives a stride of zero.
  Vec3 stride = here - std::exchange(_lastPosition, here).value_or(here);
  if (glm::length(stride) > kLongestStride) stride = Vec3(0);
  // Carries the fraction over: at a rate of 10 and 60 frames a second, 0.167 is owed per frame,
  // about one particle every sixth. What `Emit` refuses at the limit is dropped, not made up
  // later.
  _owed += rate * seconds + rateOverDistance * glm::length(stride);
  const int count = FloorToInt(_owed);
  _owed -= count;
  const std::size_t first = _particles.size();
  Emit(count);
  // Spread along the way travelled, a fast emitter's particles leave no gaps.
  for (std::size_t i = first; worldSpace && i < _particles.size(); ++i) {
    _particles[i].position -= stride * _random.Value();
  }

  _time = std::fmod(end, cycle);
  // After emitting, so that the last step still gives its particles.
  if (end >= cycle && !loop) _isEmitting = false;
}

Particle ParticleSystem::NewParticle() {
  const Ray start = PickStart();
  Particle particle{.position = start.origin,
                    .velocity = start.direction * Pick(speed),
                    .size = Pick(size),
                    .angle = Pick(angle),
                    .spin = Pick(spin),
                    .lifetime = Pick(lifetime),
                    .phase = _random.Range(0.F, 2 * kPi)};
  if (!colors.empty()) particle.color = colors[_random.Range(0, static_cast<int>(colors.size()))];
  // In world space the transform is applied once, at birth, so later moves of the emitter leave
  // the particle alone. The 0 keeps the position out of the velocity.
  if (worldSpace) {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    particle.position = toWorld * Vec4(particle.position, 1);
    particle.velocity = toWorld * Vec4(particle.velocity, 0);
    particle.size *= glm::length(Vec3(toWorld[0]));
  }
  return particle;
}

Ray ParticleSystem::PickStart() {
  const Vec2 inDisc = _random.InsideUnitCircle();
  const Vec2 onRim = Normalized(inDisc);
  Vec3 inBall = _random.InsideUnitSphere();
  switch (shape) {
    case EmitterShape::Hemisphere: inBall.y = std::abs(inBall.y); [[fallthrough]];
    case EmitterShape::Sphere: return {inBall * radius, Normalized(inBall)};
    case EmitterShape::Cone: {
      // The lean grows from the middle to the rim: halfway out, a cone angle of 30 degrees leans
      // 15. The cone opens along z.
      const float lean = glm::length(inDisc) * coneAngle * kDegToRad;
      return {{inDisc * radius, 0}, {onRim * std::sin(lean), std::cos(lean)}};
    }
    case EmitterShape::Ring: return {Vec3(onRim.x, 0, onRim.y) * radius, {onRim.x, 0, onRim.y}};
    case EmitterShape::Circle: return {{onRim * radius, 0}, {onRim, 0}};
    case EmitterShape::Box: break;
  }
  // Subtracting 0.5 centers the box on the emitter.
  return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5F) * box, kUp};
}

void ParticleSystem::EndIfSpent() {
  const auto isSpent = [](const Ref<ParticleSystem>& system) {
    return !system->_isEmitting && system->_particles.empty();
  };
  // A system waits for those in its children, and asks again each late frame until all are spent.
  if (!isSpent(this) || !std::ranges::all_of(GetComponentsInChildren<ParticleSystem>(), isSpent)) {
    return;
  }
  // Cleared before the listeners run, so that one of them can play the system again.
  _isPlaying = false;
  if (stopAction == ParticleStopAction::Notify) {
    Owner().Notify<ParticleStopListener>(
        [](ParticleStopListener& listener) { listener.OnParticleSystemStopped(); });
  } else if (stopAction == ParticleStopAction::Deactivate) {
    Owner().SetActive(false);
  } else if (stopAction == ParticleStopAction::Destroy) {
    Destroy(Owner());
  }
}

}  // namespace sandfin
