/*
 * Builds geometry in memory and moves it to the graphics processor when it is first needed. `Edit`
 * raises a version number, and `Bind` uploads when that differs from the uploaded one. A mesh that
 * is not readable drops its lists after the upload, so the bounds and the index count are kept
 * apart from them.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/model.h"

namespace sandfin {
namespace {

Geometry Quad() {
  Geometry quad;
  // The halves make the sides 1 long. The quad faces against forward.
  quad.AddQuad(Vec3(0), kRight / 2.F, kUp / 2.F, {});
  return quad;
}

Geometry Disc() {
  constexpr int kSides = 40;
  // Side 40 closes the circle at 360 degrees, in steps of 9. The disc lies flat with a diameter of
  // 1, so adding 0.5 to x and z gives its uv.
  const auto rim = [](int side) {
    const Vec3 at = AngleAxis(360.F * side / kSides, kUp) * kForward / 2.F;
    return Vertex{at, Vec2(at.x, at.z) + 0.5F};
  };
  Geometry disc;
  for (int side = 0; side < kSides; ++side) {
    disc.AddTriangle({Vec3(0), Vec2(0.5F)}, rim(side), rim(side + 1));
  }
  return disc;
}

Geometry Cube() {
  Geometry cube;
  for (const Vec3& outwards : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // Must not be parallel to the face's direction, or the cross product below would be zero. The
    // sides are ordered so that `AddQuad` finds a normal that points outwards.
    const Vec3 up = outwards.y == 0 ? kUp : kForward;
    cube.AddQuad(outwards / 2.F, glm::cross(outwards, up) / 2.F, up / 2.F, {});
  }
  return cube;
}

}  // namespace

void Mesh::DescribeVertex() {
  // Integer parts are normalized, so a colour byte of 255 arrives as 1. The vertex array and the
  // vertex buffer must be bound, as both are recorded here.
  const auto attribute = [](GLuint index, GLint parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, parts, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(3, 3, GL_FLOAT, offsetof(Vertex, normal));
}

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

void Geometry::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // The list holds copies, so corners may come from this geometry's own vertices even if adding
  // moves them.
  for (const Vertex& corner : {a, b, c}) {
    indices.push_back(vertices.size());
    vertices.push_back(corner);
  }
}

void Geometry::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color) {
  // Must come before the vertices, as it counts from their number: with 4 present, the indices are
  // 4, 5, 6 and 4, 6, 7. `right` and `up` reach from the center to the edges, so they are half the
  // size.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
  const Vec3 normal = Normalized(glm::cross(up, right));
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertices.push_back({center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, color, normal});
  }
}

// `other` must not be this geometry, whose lists grow while they are read.
void Geometry::Append(const Geometry& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Geometry::Append(const Geometry& other, const Mat4& placement, Color tint) {
  for (const std::uint32_t index : other.indices) indices.push_back(vertices.size() + index);
  // The inverse transpose keeps normals upright under uneven scaling: doubling x turns (1, 1, 0)
  // into (0.5, 1, 0) before normalizing. The placement must have an inverse, so no scale may be 0.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const Vertex& vertex : other.vertices) {
    vertices.push_back({placement * Vec4(vertex.position, 1), vertex.uv,
                        Color32::From(vertex.color.ToColor() * tint),
                        Normalized(turn * vertex.normal)});
  }
}

void Geometry::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices.at(indices[i]);
    Vertex& b = vertices.at(indices[i + 1]);
    Vertex& c = vertices.at(indices[i + 2]);
    // Left at its full length, twice the triangle's area, so that larger triangles weigh more in
    // the sum.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) {
    // A vertex in no triangle, or whose normals cancel out, has no direction and gets up.
    vertex.normal = SqrLength(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
  }
}

Mesh::~Mesh() {
  if (_vertexArray == 0 || !Window::IsOpen()) return;
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(2, _buffers);
}

std::shared_ptr<Mesh> Mesh::FromFile(const std::string& path) {
  if (path == "quad") return std::make_shared<Mesh>(Quad());
  if (path == "disc") return std::make_shared<Mesh>(Disc());
  if (path == "cube") return std::make_shared<Mesh>(Cube());

  // In "ship.glb#hull" the part after the # names a mesh within the model. The mesh returned is
  // the model's own, not a copy.
  const std::vector<std::string> names = Split(path, "#");
  const auto model =
      std::static_pointer_cast<Model>(Content::RequireAsset(names[0], TypeOf<Model>()));
  const ModelPart* part = model->FindPart(names.size() > 1 ? names[1] : "");
  if (!part) throw DataError(path + ": the model has no such mesh");
  return part->mesh;
}

Geometry& Mesh::Edit() {
  // Counts as a change even if nothing is altered. Call this again for later changes, as writing
  // through a kept reference neither uploads nor renews the bounds.
  ++_version;
  _bounds.reset();
  return _geometry;
}

const Bounds& Mesh::LocalBounds() const {
  if (_bounds) return *_bounds;
  const Vec3 first = _geometry.vertices.empty() ? Vec3(0) : _geometry.vertices[0].position;
  _bounds = {first, first};
  for (const Vertex& vertex : _geometry.vertices) _bounds->Include(vertex.position);
  return *_bounds;
}

int Mesh::IndexCount() const {
  // The lists may be gone by now, so the count from the upload answers.
  if (_uploadedVersion == _version) return _uploadedIndexCount;
  return static_cast<int>(_geometry.indices.size());
}

std::size_t Mesh::MemorySize() const {
  return sizeof(*this) + std::span(_geometry.vertices).size_bytes() +
         std::span(_geometry.indices).size_bytes() + std::span(skin.influences).size_bytes();
}

void Mesh::Bind() const {
  const bool isNew = _vertexArray == 0;
  if (isNew) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers);
  }
  glBindVertexArray(_vertexArray);
  // Notes the new version and compares the old one in one step.
  if (std::exchange(_uploadedVersion, _version) == _version) return;

  const auto upload = [&](GLenum kind, GLuint buffer, const auto& list) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, std::span(list).size_bytes(), list.data(),
                 isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  };
  upload(GL_ARRAY_BUFFER, _buffers[0], _geometry.vertices);
  // The vertex array remembers this binding, so it has to be bound already.
  upload(GL_ELEMENT_ARRAY_BUFFER, _buffers[1], _geometry.indices);
  _uploadedIndexCount = static_cast<int>(_geometry.indices.size());
  if (isNew) DescribeVertex();
  if (isReadable) return;
  // Worked out while the vertices are still there; afterwards the box would be a point at the
  // origin.
  LocalBounds();
  _geometry = {};
}

}  // namespace sandfin
