/*
 * Turns each entry of a list of effects into tweens that start together after the entry's delay.
 * `Play` completes the tweens kept from its previous call, builds new ones from the targets'
 * present scale and colour, and keeps those in `_running` for the next call.
 */
#include "engine/effects/feedback_player.h"

#include "engine/animation/canvas_tweens.h"
#include "engine/canvas/graphic.h"

namespace sandfin {
namespace {

constexpr float kFlashRise = 0.25F;  ///< As a share of the flash.

/// The tweens that make up the feedback, to be played side by side.
std::vector<Tween> TweensOf(const Feedback& feedback, Ref<Transform> target) {
  const float seconds = feedback.seconds;
  std::vector<Tween> tweens;
  if (const auto& punch = feedback.punchScale) {
    // The punch is a share of the present scale: 0.2 on a scale of 3 punches by 0.6.
    tweens.push_back(Tweens::PunchScale(target, *punch * target->LocalScale(), seconds));
  }
  if (const auto& punch = feedback.punchRotation) {
    tweens.push_back(Tweens::PunchRotation(target, *punch, seconds));
  }
  if (const auto& punch = feedback.punchPosition) {
    tweens.push_back(Tweens::PunchPosition(target, *punch, seconds));
  }
  if (const Ref<Graphic> graphic = feedback.flash ? target->GetComponent<Graphic>() : nullptr) {
    // At the default 0.3 seconds the tint takes 0.075 to come and 0.225 to go. The colour to
    // return to is read here, while the sequence is built.
    tweens.push_back(
        Sequence()
            .Append(Tweens::Tint(graphic, *feedback.flash, seconds * kFlashRise))
            .Append(Tweens::Tint(graphic, graphic->color, seconds * (1 - kFlashRise))));
  }
  return tweens;
}

}  // namespace

void Feedback::Describe(Type<Feedback>& type) {
  type.Field("target", &Feedback::target)
      .Field("delay", &Feedback::delay)
      .Field("seconds", &Feedback::seconds)
      .Field("punchScale", &Feedback::punchScale)
      .Field("punchRotation", &Feedback::punchRotation)
      .Field("punchPosition", &Feedback::punchPosition)
      .Field("flash", &Feedback::flash)
      .Field("call", &Feedback::call);
}

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
  type.Field("feedbacks", &FeedbackPlayer::feedbacks)
      .Field("clock", &FeedbackPlayer::clock)
      .Handler("Play", &FeedbackPlayer::Play);
}

void FeedbackPlayer::Play() {
  // This has to come before the new tweens are built: in the middle of a flash, the tint itself
  // would be read as the colour to return to.
  for (const Tween& tween : std::exchange(_running, {})) tween.Complete(Callbacks::Skip);
  for (const Feedback& feedback : feedbacks) {
    std::vector<Tween> tweens =
        TweensOf(feedback, feedback.target ? feedback.target : GetTransform());
    // An empty sequence carries the call, so that an entry without a punch or a flash still raises
    // it after the delay. It holds its own copy of the event.
    tweens.push_back(Sequence().OnComplete(this, [call = feedback.call] { call.Raise(); }));
    for (const Tween& tween : tweens) {
      _running.push_back(tween.SetDelay(feedback.delay).SetClock(clock));
    }
  }
}

}  // namespace sandfin
