#pragma once

#include "engine/animation/clip_mixer.h"

namespace sandfin {

/// A component that plays clips, in the animation phase of each frame in which it is enabled.
class ClipDriver : public Component {
 public:
  static void Describe(Type<ClipDriver>& type);

  /// The frame loop's step.
  static void AdvanceAll();

  Clock clock = Clock::Scaled;

 protected:
  void OnEnable() override;
  virtual void Advance(float seconds) = 0;

  ClipMixer _mixer;

 private:
  bool _isScheduled = false;
};

}  // namespace sandfin
