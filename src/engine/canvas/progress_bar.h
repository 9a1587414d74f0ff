#pragma once

#include "engine/canvas/rect_transform.h"

namespace sandfin {

/// A bar that glides to each new value with a bump, and leaves a trail that shows what was lost.
class ProgressBar : public RectComponent {
 public:
  static void Describe(Type<ProgressBar>& type);

  /// Shows the value at once.
  void SetBar(float value, float min, float max);

  /// Moves to the value, on the unscaled clock.
  void UpdateBar(float value, float min, float max);

  /// The share that the bar is heading for.
  float Progress() const { return _target; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Show();

  Ref<RectTransform> _fill;   ///< Anchored from its parent's left to the value.
  Ref<RectTransform> _trail;  ///< The same, behind the fill.
  float _speed = 12;
  float _trailDelay = 0.4F;
  float _bumpScale = 0.08F;
  float _bumpDuration = 0.25F;

  float _target = 1;
  float _shown = 1;
  float _trailShown = 1;
  float _trailWait = 0;
  float _bumpLeft = 0;
};

}  // namespace sandfin
