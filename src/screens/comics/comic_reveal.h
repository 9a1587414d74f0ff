#pragma once

#include "engine/animation/ease.h"
#include "engine/canvas/rect_transform.h"

namespace sandfin {

/// Brings a part of a comic into its place once, by tweens, so that a tap can finish them all. It
/// fades in when it has a canvas group.
class ComicReveal : public RectComponent {
 public:
  static void Describe(Type<ComicReveal>& type);

 private:
  void OnCreate() override;

  float _delay = 0;
  float _duration = 0.5F;
  Vec2 _fromOffset{0};
  Ease _ease = Ease::OutCubic;
};

}  // namespace sandfin
