#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

class Mesh;
class MeshRenderer;

/// A prey's field of view. It looks for the shark, and draws a cone that obstacles cut short. The
/// prey sees half as wide again as the cone shows.
class Fov : public Component {
 public:
  static void Describe(Type<Fov>& type);

  bool _pHasPlayerInFov = false;

 private:
  struct ViewCastInfo {
    bool _hit = false;
    Vec3 _point{0};
    float _dst = 0;
    float _angle = 0;
  };

  /// The two rays closest to an obstacle's edge, one on each side.
  struct EdgeInfo {
    std::optional<Vec3> _pointA;
    std::optional<Vec3> _pointB;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  bool Sees(Vec3 target) const;
  ViewCastInfo ViewCast(float yaw) const;
  bool IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const;
  EdgeInfo FindEdge(const ViewCastInfo& first, const ViewCastInfo& second) const;
  void SweepOutline();
  void BuildMesh();

  float _viewRadius = 0;
  float _height = 0;
  float _viewAngle = 0;
  LayerMask _targetMask;
  LayerMask _obstacleMask;
  float _meshResolution = 0;  ///< Rays a degree.
  int _edgeResolveIterations = 0;
  float _edgeDstThreshold = 0;
  float _maskCutawayDst = 0.1F;
  Ref<MeshRenderer> _viewMeshRenderer;

  std::shared_ptr<Mesh> _viewMesh;
  std::vector<Vec3> _viewPoints;
};

}  // namespace sandfin
