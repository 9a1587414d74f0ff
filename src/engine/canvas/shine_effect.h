#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_mesh.h"

namespace sandfin {

/// While enabled, sweeps a band of light over the graphic on its object again and again.
class ShineEffect : public RectComponent {
 public:
  static void Describe(Type<ShineEffect>& type);

  /// The part of the mesh that is lit now, to be added on top of it.
  UiMesh LitPart(const UiMesh& mesh) const;

  void OnEnable() override;

 private:
  float _width = 0.25F;  ///< A share of the distance that the band travels.
  float _angle = 25;     ///< Degrees that its path dips from left to right.
  float _brightness = 0.6F;
  float _duration = 0.8F;
  float _pause = 1.4F;

  double _startTime = 0;
};

}  // namespace sandfin
