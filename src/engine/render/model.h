#pragma once

#include "engine/render/mesh.h"

namespace sandfin {

/// The keys of one property of one node, to be blended linearly. Already in the engine's space.
struct ModelTrack {
  enum class Property { Position, Rotation, Scale };

  std::string path;  ///< From the top object of the model's template, as "Root/Spine1".
  Property property = Property::Rotation;
  std::vector<float> times;
  std::vector<Vec4> values;  ///< Local x, y, z; for a rotation the quaternion's x, y, z, w.
};

struct ModelAnimation {
  std::string name;
  float duration = 0;
  std::vector<ModelTrack> tracks;
};

struct ModelPart {
  std::shared_ptr<Mesh> mesh;
  std::string material;  ///< NAME of "materials/NAME.json".
};

struct ModelNode {
  std::string name;
  std::string path;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  std::vector<int> children;
  std::vector<ModelPart> parts;
  std::vector<int> bones;
};

/// What a binary glTF file holds, mirrored in x. As a template, the file is a top object with the
/// root nodes as its children. A bad file is logged and gives a magenta cube.
class Model : public Asset {
 public:
  static std::shared_ptr<Model> FromFile(const std::string& path);

  /// The file as a tree of objects in the notation of content.
  static Json ImportTree(const std::string& path);

  /// The part of the node with this name, or for no name the first; null when there is none.
  const ModelPart* FindPart(std::string_view name) const;

  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<ModelAnimation> animations;
};

}  // namespace sandfin
