/*
 * Small components that each move, animate or set up one piece of scenery or canvas without help
 * from the others. Those that move by frame ease towards a target by a share of the remaining way.
 */
#include "screens/widgets/decorations.h"

#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/utility/game_extensions.h"

namespace sandfin {

void GyroRotator::Describe(Type<GyroRotator>& type) {
  type.Field("_sensitivity", &GyroRotator::_sensitivity)
      .Field("_clampedAngle", &GyroRotator::_clampedAngle)
      .Field("_rotSpeed", &GyroRotator::_rotSpeed);
}

void GyroRotator::OnCreate() { _hasGyro = ThisDevice().hasGyroscope; }

void GyroRotator::OnFrame() {
  if (!_hasGyro) return;
  // With the default fields, an acceleration of 0.01 gives 0.01 * 10 * 90 = 9, while 0.03 gives 27
  // and is cut to 20.
  const float angle =
      Clamp(Input::Acceleration().x * _sensitivity * 90, -_clampedAngle, _clampedAngle);
  GetTransform().SetRotation(
      Slerp(GetTransform().Rotation(), AngleAxis(angle, kForward), Time::Delta() * _rotSpeed));
}

void Wave::Describe(Type<Wave>& type) {
  type.Required("_image", &Wave::_image).Required("_animation", &Wave::_animation);
}

void Wave::OnCreate() {
  // The instance's id is the seed, so that waves created together do not play in step. The image
  // starts fully transparent, so the clip itself has to bring it into view.
  RandomSequence random(InstanceId());
  _image->color = kWhite.WithAlpha(0);
  _animation->playAutomatically = false;
  _animation->Stop();
  if (ClipState* state = _animation->State()) state->speed = random.Range(0.5F, 1.5F);
  GameExtensions::DoWithDelay(this, [this] { _animation->Play(); }, random.Range(0.0F, 10.0F));
}

void UITrawler::Describe(Type<UITrawler>& type) { type.Required("_root", &UITrawler::_root); }

void UITrawler::OnFrame() {
  const float x = _root->Position().x;
  // `std::exchange` stores the new x and hands back the old one. A root that stands still keeps
  // the scale as it is, even halfway through a turn; one that moves right heads for -1, which
  // mirrors the picture.
  const float moved = x - std::exchange(_prevPosX, x);
  if (moved == 0) return;
  const Vec3 facing(moved < 0 ? 1 : -1, 1, 1);
  GetTransform().SetLocalScale(Lerp(GetTransform().LocalScale(), facing, 4 * Time::Delta()));
}

void WorldSpaceUI::Describe(Type<WorldSpaceUI>& type) {
  type.Field("_canvas", &WorldSpaceUI::_canvas);
}

void WorldSpaceUI::OnEnable() {
  // The camera is looked up at each enabling, so a change of main camera in between shows only
  // after the next one.
  if (_canvas) _canvas->camera = Camera::Main();
}

void UIOneShotEffect::Describe(Type<UIOneShotEffect>& type) {
  type.Handler("DisableSelf", &UIOneShotEffect::DisableSelf);
}

}  // namespace sandfin
