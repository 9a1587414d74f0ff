#include "framework/utility/game_extensions.h"

#include "engine/animation/animation.h"
#include "engine/canvas/graphic.h"
#include "engine/text/text.h"

namespace sandfin {

Routine GameExtensions::DoWithDelay(Ref<Component> /*targ*/, std::function<void()> action,
                                    float delay) {
  co_await Delay(std::max(delay, 0.0F), Clock::Real);
  action();
}

void GameExtensions::RewindAndPlay(Ref<Animation> anim, std::string_view animName) {
  anim->Stop();
  anim->Rewind(animName);
  anim->Play(animName);
}

void GameExtensions::SetTextIfChanged(Ref<Text> text, std::string_view newString) {
  if (text && text->GetText() != newString) text->SetText(std::string(newString));
}

void GameExtensions::SetColourIfChanged(Ref<Graphic> image, Color newColour) {
  constexpr float kSameColour = 1e-10F;
  if (SqrLength((image->color - newColour).ToVec4()) >= kSameColour) image->color = newColour;
}

float GameExtensions::StartTime(const Curve& curve) { return curve.StartTime(); }

float GameExtensions::EndTime(const Curve& curve) { return curve.EndTime(); }

void AnimationExtensions::SetToFirstFrame(Ref<Animation> anim, const AnimationClip* animClip) {
  if (!animClip && !anim->clip) return;
  GameExtensions::RewindAndPlay(anim, animClip ? animClip->Name() : "");
  anim->Sample();
  anim->Stop();
}

void AnimationExtensions::RewindAndStop(Ref<Animation> animation) {
  if (!animation || !animation->IsPlaying() || !animation->State()) return;
  animation->Rewind();
  animation->Sample();
  animation->Stop();
}

}  // namespace sandfin
