/*
 * Turns the living particles into quads and finds the box that holds them. `Draw` has
 * `AppendQuads` fill one geometry and sends it off in a single call. Size, color and alpha over
 * life are sampled here from the particle's age and multiplied with its own values, which stay
 * unchanged.
 */
#include "engine/particles/particle_system.h"

namespace sandfin {
namespace {

// With the values 0, 1, 0 and t = 0.75 the place is 1.5, halfway between the second and third,
// which gives 0.5. At t = 1 the minimum keeps the index after `before` inside the list.
template <class T>
T Sample(const std::vector<T>& evenlySpaced, float t, T whenEmpty) {
  if (evenlySpaced.empty()) return whenEmpty;
  const std::size_t last = evenlySpaced.size() - 1;
  const float place = Clamp01(t) * last;
  const auto before = static_cast<std::size_t>(place);
  return Lerp(evenlySpaced[before], evenlySpaced[std::min(before + 1, last)], place - before);
}

}  // namespace

void ParticleSystem::AppendQuads(Geometry& geometry, Quat viewer) const {
  const Mat4 toWorld = worldSpace ? Mat4(1) : GetTransform().LocalToWorld();
  // The length of the x axis stands for the whole scale, so a uniform one is assumed. In world
  // space it is 1, because `NewParticle` has already scaled the size.
  const float scale = glm::length(Vec3(toWorld[0]));
  const bool liesFlat = facing == ParticleFacing::Ground;
  const Vec3 right = liesFlat ? kRight : viewer * kRight;
  const Vec3 up = liesFlat ? kForward : viewer * kUp;

  for (const Particle& particle : _particles) {
    // Without a lifetime a particle counts as at its end, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Color color = particle.color * Sample(colorOverLife, life, kWhite);
    color.a *= Sample(alphaOverLife, life, 1.F);
    const float half = particle.size * Sample(sizeOverLife, life, 1.F) * scale / 2;

    float turn = particle.angle * kDegToRad;
    if (facing == ParticleFacing::Velocity) {
      const Vec3 heading = toWorld * Vec4(particle.velocity, 0);
      // The angle from up towards right: a particle heading right gets 90 degrees, which turns the
      // quad's long axis, the one `stretch` scales, onto its heading.
      turn += std::atan2(glm::dot(heading, right), glm::dot(heading, up));
    }
    const float cosine = std::cos(turn) * half;
    const float sine = std::sin(turn) * half;
    geometry.AddQuad(toWorld * Vec4(particle.position, 1), right * cosine - up * sine,
                     (up * cosine + right * sine) * stretch, Color32::From(color));
  }
}

Bounds ParticleSystem::WorldBounds() const {
  // There is no first particle to start from, so the box shrinks to the system's own position.
  if (_particles.empty()) return {GetTransform().Position(), GetTransform().Position()};
  Bounds bounds{_particles[0].position, _particles[0].position};
  float reach = 0;
  for (const Particle& particle : _particles) {
    bounds.Include(particle.position);
    reach = std::max(reach, particle.size);
  }
  // Full size rather than half, since a corner lies further out than a side: 0.71 from the center
  // for a square of size 1.
  reach *= std::max(stretch, 1.F) * (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
  bounds = {bounds.min - reach, bounds.max + reach};
  return worldSpace ? bounds : bounds.Transformed(GetTransform().LocalToWorld());
}

void ParticleSystem::Draw(const Camera& camera) {
  if (isDrawnElsewhere || _particles.empty()) return;
  Geometry quads;
  AppendQuads(quads, camera.GetTransform().Rotation());
  DrawOptions options{.texture = texture.get(), .properties = &properties};
  // A shared material keeps its own state, and `blend` is then not passed on.
  if (!SharedMaterial()) options.state = {blend, Cull::None, true, false};
  Graphics::DrawTriangles(quads.vertices, quads.indices,
                          SharedMaterial() ? *SharedMaterial() : Graphics::FlatMaterial(), options);
}

}  // namespace sandfin
