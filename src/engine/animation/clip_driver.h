#pragma once

#include "engine/animation/clip_mixer.h"

namespace sandfin {

/// A component that plays clips, in the animation phase of each frame in which it is enabled.
class ClipDriver : public Component {
 public:
  static void Describe(Type<ClipDriver>& type);

  /// The frame loop's step in the animation phase.
  static void AdvanceAll();

  /// A later step: gives those that were enabled since their first pose, before they are drawn.
  static void PoseNewcomers();

  Clock clock = Clock::Scaled;
  Ref<Transform> root;  ///< Where the paths of its clips begin; by default its own object.

 protected:
  void OnEnable() override;
  virtual void Advance(float seconds) = 0;
  Transform& ClipRoot() const { return root ? *root : GetTransform(); }

  ClipMixer _mixer;

 private:
  bool _isNew = false;
};

}  // namespace sandfin
