#pragma once

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace sandfin {

/// For a component that wants to know when the particle system on its own object has ended: it
/// emits no more, and its last particle and those of its descendants are gone.
class ParticleStopListener {
 public:
  virtual void OnParticleSystemStopped() = 0;

 protected:
  ~ParticleStopListener() = default;
};

/// Position and velocity are in the world, or in the transform's space for a local system.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  Color color = kWhite;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
  float phase = 0;  ///< Keeps the wobbles of particles out of step.
};

struct ParticleBurst {
  static void Describe(Type<ParticleBurst>& type);

  float time = 0;
  int count = 10;
};

/// Where particles start, and which way they fly.
enum class EmitterShape {
  Sphere,      ///< Within `radius`, outwards.
  Hemisphere,  ///< Its upper half.
  Cone,        ///< From a disc of `radius`, within `coneAngle` of +z.
  Ring,        ///< On a level circle of `radius`, outwards.
  Circle,      ///< On a circle of `radius` in x and y, outwards, as on a canvas.
  Box,         ///< Within `box`, along +y.
};

enum class ParticleFacing { Camera, Ground, Velocity };
enum class ParticleStopAction { None, Notify, Deactivate, Destroy };

/// Emits, moves and draws textured quads. A `Vec2` field is a range to pick from, and an "over
/// life" list holds evenly spaced factors. Playing and stopping include the descendants' systems.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Starts from time 0 unless it is emitting already; live particles stay.
  void Play();

  /// Stops emitting; live particles stay.
  void Stop();
  void Clear();
  void Emit(int count);

  /// From `Play` until the last particle is gone.
  bool IsPlaying() const { return _isPlaying; }

  /// The live particles, which may be changed in place.
  std::span<Particle> Particles() { return _particles; }

  /// Adds a quad for each particle, in the world, for a viewer with this rotation.
  void AppendQuads(Geometry& geometry, Quat viewer) const;

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  float duration = 1;
  bool loop = true;
  bool prewarm = false;
  bool playOnEnable = true;
  bool useUnscaledTime = false;
  bool worldSpace = true;
  int maxParticles = 200;
  ParticleStopAction stopAction = ParticleStopAction::Notify;

  float rate = 10;  ///< Particles a second.
  float rateOverDistance = 0;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0.2F;
  float coneAngle = 25;
  Vec3 box{1};

  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.3F};
  Vec2 angle{0};
  Vec2 spin{0};
  std::vector<Color> colors;  ///< Each particle takes one of them; white when there are none.

  Vec3 acceleration{0};
  float drag = 0;
  float wobble = 0;  ///< The speed of a sideways wander.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

  std::shared_ptr<Texture> texture;
  Blend blend = Blend::Alpha;
  ParticleFacing facing = ParticleFacing::Camera;
  float stretch = 1;  ///< Height over width.

  /// Set by what draws the particles itself, as a canvas does.
  bool isDrawnElsewhere = false;

 private:
  void Begin();
  void Simulate(float seconds);
  void RunEmitter(float seconds);
  Particle NewParticle();
  Ray PickStart();
  void EndIfSpent();
  float Pick(Vec2 range) { return _random.Range(range.x, range.y); }

  std::vector<Particle> _particles;
  RandomSequence _random{InstanceId()};
  std::optional<Vec3> _lastPosition;
  float _time = 0;
  float _owed = 0;  ///< The fraction of a particle that is yet to be emitted.
  bool _isEmitting = false;
  bool _isPlaying = false;
  bool _needsPrewarm = false;
};

}  // namespace sandfin
