/*
 * Lays a flat, blurred silhouette on the seabed under the meshes it is given. A mesh's triangles
 * are drawn from above into a small coverage grid at its first draw, blurred, and kept as the
 * alpha of a white texture that casters of the same mesh share. Each draw then sets a square
 * around the caster, carries its corners along the sun's direction to the ground and tints them.
 * Picture and square both take their size from `HalfSide`, which keeps them in register.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/lighting.h"

namespace sandfin {
namespace {

constexpr int kPixels = 32;
constexpr int kBlurPasses = 2;

/// The picture is this much wider than the mesh, to leave room for the blur.
constexpr float kPadding = 1.3F;
constexpr float kLift = 0.03F;

/// After the terrain, and before the animals that may be seen through.
constexpr int kQueue = 2500;

using Mask = std::array<std::array<float, kPixels>, kPixels>;

/// Half the side of the square that a mesh's picture covers.
float HalfSide(const Mesh& mesh) {
  const Vec3 size = mesh.LocalBounds().Size();
  // The least side of 0.01 keeps `pixelOf` from dividing by zero for a mesh without width or
  // depth.
  return std::max({size.x, size.z, 0.01F}) * kPadding / 2;
}

void FillTriangle(Mask& mask, const std::array<Vec2, 3>& corners) {
  // Corners are in pixels. Holding the box to 0 and 31 keeps a triangle that reaches outside from
  // writing past the mask.
  const Vec2Int min = glm::max(glm::min(corners[0], glm::min(corners[1], corners[2])), 0.F);
  const Vec2Int max =
      glm::min(glm::max(corners[0], glm::max(corners[1], corners[2])), kPixels - 1.F);
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const auto isLeftOf = [&](int side) {
        const Vec2 along = corners[(side + 1) % 3] - corners[side];
        const Vec2 to = Vec2(x, y) + 0.5F - corners[side];
        return along.x * to.y > along.y * to.x;
      };
      // A pixel is covered when its centre has all three sides on the same hand, so triangles of
      // either winding count.
      if (isLeftOf(0) == isLeftOf(1) && isLeftOf(1) == isLeftOf(2)) mask[y][x] = 1;
    }
  }
}

/// Blurs along the rows and swaps rows with columns, so that twice blurs both ways.
Mask BlurAndTranspose(const Mask& mask) {
  Mask blurred{};
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 1; x + 1 < kPixels; ++x) {
      blurred[x][y] = (mask[y][x - 1] + 2 * mask[y][x] + mask[y][x + 1]) / 4;
    }
  }
  return blurred;
}

std::shared_ptr<Texture> ShapeFromAbove(const Mesh& mesh) {
  const Geometry& geometry = mesh.Data();
  const auto pixelOf = [&](std::size_t corner) {
    const Vec3 at =
        geometry.vertices[geometry.indices[corner]].position - mesh.LocalBounds().Center();
    return (Vec2(at.x, at.z) / HalfSide(mesh) + 1.F) * (kPixels / 2.F);
  };
  Mask mask{};
  for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    FillTriangle(mask, {pixelOf(i), pixelOf(i + 1), pixelOf(i + 2)});
  }
  // An even number of calls leaves rows as rows again. The mesh's longer side spans about pixels
  // 3.7 to 28.3, and two blurs each way widen it by two pixels, which the padding can hold.
  for (int pass = 0; pass < 2 * kBlurPasses; ++pass) mask = BlurAndTranspose(mask);

  Bitmap image{Vec2Int(kPixels)};
  for (const auto& row : mask) {
    for (const float cover : row) image.pixels.push_back(Color32::From(kWhite.WithAlpha(cover)));
  }
  const auto shape = std::make_shared<Texture>(image);
  shape->SetName(mesh.Name() + " shadow");
  return shape;
}

/// Where the sun casts a point on the seabed.
Vec3 Cast(Vec3 point) {
  const Vec3 toSun = Light::ToSun();
  // Slides the point away from the sun until it is at y = 0. The least divisor of 0.5 limits the
  // stretch under a low sun: at height 1 with `toSun.y` 0.2, the shift is 2 times the sun's x and
  // z, not 5.
  point -= toSun * point.y / std::max(toSun.y, 0.5F);
  return {point.x, kLift, point.z};
}

float Solidity(const Material& material) {
  const bool fades = material.floats.contains("_Transparency");
  return (fades ? material.GetFloat("_Transparency") : 1) * (1 - material.GetFloat("_BlendAmount"));
}

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) { type.Field("color", &BlobShadow::color); }

int BlobShadow::Queue() const { return kQueue; }

Bounds BlobShadow::WorldBounds() const {
  const Bounds casters = MeshEffect::WorldBounds();
  const Vec3 center = Cast(casters.Center());
  return {center - casters.Size() * kPadding / 2.F, center + casters.Size() * kPadding / 2.F};
}

void BlobShadow::Draw(const Camera&) {
  for (const Ref<MeshRenderer>& caster : ShownMeshes()) {
    const Mesh& mesh = *caster->mesh;
    std::shared_ptr<Texture>& shape = _shapes[mesh.InstanceId()];
    if (!shape) shape = ShapeFromAbove(mesh);

    const float strength = color.a * caster->tint.a * Solidity(*caster->SharedMaterial());
    Geometry quad;
    quad.AddQuad(mesh.LocalBounds().Center(), kRight * HalfSide(mesh), kForward * HalfSide(mesh),
                 Color32::From(color.WithAlpha(strength)));
    for (Vertex& corner : quad.vertices) {
      // The square is cast corner by corner after the caster's own transform, so the shadow turns,
      // tilts and scales with it.
      corner.position = Cast(caster->GetTransform().TransformPoint(corner.position));
    }
    Graphics::DrawTriangles(
        quad.vertices, quad.indices, Graphics::FlatMaterial(),
        {.texture = shape.get(), .state = RenderState{Blend::Alpha, Cull::None, true, false}});
  }
}

}  // namespace sandfin
