#pragma once

#include "engine/canvas/graphic.h"

namespace sandfin {

/// A smooth line through points in its own space, whole or dashed.
class SplineGraphic : public Graphic {
 public:
  static void Describe(Type<SplineGraphic>& type);

  SplineGraphic() { raycastTarget = false; }

  void SetPoints(std::vector<Vec2> points);

  /// Draws only this share of the line, from its start.
  void SetFillAmount(float amount);

 private:
  void BuildMesh(UiMesh& mesh) override;

  std::vector<Vec2> _points;
  float _thickness = 8;
  float _dash = 0;  ///< The length of each dash and of each gap; 0 is a whole line.
  float _fillAmount = 1;
};

}  // namespace sandfin
