#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// A line that hangs and trails between two transforms, drawn by the `LineRenderer` on its object.
/// It pays out and reels in as its ends move. While disabled it keeps its last shape.
class Rope : public Component {
 public:
  static void Describe(Type<Rope>& type);

  Ref<Transform> start;
  Ref<Transform> end;
  int segments = 12;
  float slack = 0.03F;  ///< How much longer it is than the straight way, as a share of that.

 private:
  void OnCreate() override { OnLateFrame(); }
  void OnLateFrame() override;
  void Simulate(Vec3 from, Vec3 to);
  void Show(Vec3 from, Vec3 to) const;

  std::vector<Vec3> _points;  ///< In the world, from `start` to `end`.
  std::vector<Vec3> _previous;
  float _unsimulated = 0;
};

}  // namespace sandfin
