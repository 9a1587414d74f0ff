#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Mesh;

/// A line that hangs and trails between two transforms, drawn by the `MeshRenderer` on its object.
/// It pays out and reels in as its ends move. While disabled it keeps its last shape.
class Rope : public Component {
 public:
  static void Describe(Type<Rope>& type);

  /// In the world, from `start` to `end`.
  const std::vector<Vec3>& Points() const { return _points; }

  Ref<Transform> start;
  Ref<Transform> end;
  int segments = 12;
  float slack = 0.03F;  ///< How much longer it is than the straight way, as a share of that.
  float thickness = 0.08F;
  Color color = kWhite;

 private:
  void OnEnable() override { _points.clear(); }
  void OnLateFrame() override;
  void Simulate(Vec3 from, Vec3 to);
  void BuildMesh();

  std::vector<Vec3> _points;
  std::vector<Vec3> _previous;
  float _unsimulated = 0;
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace sandfin
