#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/content.h"

namespace sandfin {

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color;
  Vec3 normal = kUp;
};

/// Triangles, clockwise from the front.
struct Geometry {
  void Clear();
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

  /// Adds centre ± right ± up, with the whole texture on it.
  void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color);

  /// Adds a copy of other triangles, as they are.
  void Append(const Geometry& other);

  /// Adds a placed and tinted copy of other triangles.
  void Append(const Geometry& other, const Mat4& placement, Color tint = kWhite);

  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// How bones move a mesh.
struct Skin {
  struct Influence {
    glm::u8vec4 bones{0};
    Vec4 weights{0};
  };

  std::vector<Influence> influences;  ///< One for each vertex.
  std::vector<Mat4> bindPoses;        ///< From the mesh to each bone at rest.
};

/// Geometry that is kept on the graphics processor, and stays readable unless `isReadable` is
/// turned off. Content names one as "models/x.glb#Name", "models/x.glb" for the file's first, or
/// "quad", "disc" or "cube".
class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(Geometry geometry) : _geometry(std::move(geometry)) {}
  ~Mesh() override;

  static std::shared_ptr<Mesh> FromFile(const std::string& path);

  const Geometry& Data() const { return _geometry; }

  /// Change the result at once; do not keep it.
  Geometry& Edit();

  /// Changes with every `Edit`.
  std::uint32_t Version() const { return _version; }
  int VertexCount() const { return static_cast<int>(_geometry.vertices.size()); }
  /// Of what the next draw draws, even where the geometry is no longer readable.
  int IndexCount() const;
  const Bounds& LocalBounds() const;

  std::size_t MemorySize() const override;

  /// Makes it the source of the next draw, uploading it if it has changed. For the renderer.
  void Bind() const;

  /// Tells the bound vertex array how a `Vertex` is laid out in the bound buffer.
  static void DescribeVertex();

  Skin skin;

  /// When false, the geometry goes once it is in the driver, and `Data` is empty until the next
  /// `Edit`: for big meshes that are only drawn.
  bool isReadable = true;

 private:
  mutable Geometry _geometry;  ///< Let go of by `Bind` where it is not readable.
  std::uint32_t _version = 1;
  mutable std::optional<Bounds> _bounds;
  mutable std::uint32_t _uploadedVersion = 0;
  mutable int _uploadedIndexCount = 0;
  mutable unsigned _vertexArray = 0;
  mutable unsigned _buffers[2] = {};
};

}  // namespace sandfin
