#pragma once

#include "engine/animation/tween.h"
#include "engine/core/bound_event.h"

namespace sandfin {

/// One small effect. What it does follows from the fields that are set.
struct Feedback {
  static void Describe(Type<Feedback>& type);

  Ref<Transform> target;  ///< By default the player's own transform.
  float delay = 0;
  float seconds = 0.3F;
  std::optional<Vec3> punchScale;
  std::optional<Vec3> punchRotation;
  std::optional<Vec3> punchPosition;
  std::optional<Color> flash;  ///< Tints the target's graphic, and fades back.
  BoundEvent<> call;           ///< Starts particles, a clip or a sound by their handlers.
};

/// Plays a designer's list of small effects together.
class FeedbackPlayer : public Component {
 public:
  static void Describe(Type<FeedbackPlayer>& type);

  /// Finishes what still runs from the last time, so that nothing drifts.
  void Play();

  std::vector<Feedback> feedbacks;
  Clock clock = Clock::Unscaled;

 private:
  std::vector<Tween> _running;
};

}  // namespace sandfin
