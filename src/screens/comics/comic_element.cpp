/*
 * Moves the parts of a pop-up comic along curves. ComicElement::Initialise has to run first, since
 * it gives each motion its transform and canvas group; a motion without a transform does nothing.
 * After that OnFrame hands on the popup's time, and each motion turns it into a point on its curve
 * and applies the value to the pose, the graphics or a video. Most kinds set their result afresh
 * from the value, so turning the clock back rewinds them; FLASH and ROTATE_Z_CONSTANT build on
 * what is already there.
 */
#include "screens/comics/comic_element.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/video/video_player.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "screens/comics/screen_comic_popup.h"

namespace sandfin {

using enum eComicMotionType;

void ComicElementMotion::Describe(Type<ComicElementMotion>& type) {
  type.Field("_motionType", &ComicElementMotion::_motionType)
      .Field("_loop", &ComicElementMotion::_loop)
      .Field("_curve", &ComicElementMotion::_curve)
      .Field("_vector", &ComicElementMotion::_vector)
      .Field("_time", &ComicElementMotion::_time)
      .Field("_delay", &ComicElementMotion::_delay);
}

void ComicElementMotion::Initialise(Ref<Transform> transform, Ref<CanvasGroup> canvasGroup) {
  _transform = transform;
  _canvasGroup = canvasGroup;
  // TRANSLATE and ROTATE add to this pose. Calling Initialise again after the element has moved
  // would make the moved pose the new base.
  _basePosition = transform->LocalPosition();
  _baseEularAngles = transform->LocalEulerAngles();
  _baseScale = transform->LocalScale();
  _image = transform->GetComponent<Image>();
  _videoPlayer = transform->GetComponent<VideoPlayer>();
  _startTime = _curve ? _curve->StartTime() : 0;
  _endTime = _curve ? _curve->EndTime() : 0;
  _stageComplete = _videoPlaying = false;
  if (_videoPlayer) {
    // The callback holds the player and not this motion, which lives in a vector and may change
    // its address.
    _videoPlayer->onEndReached.Subscribe(transform.Get(),
                                         [player = _videoPlayer] { EndOfVideoReached(*player); });
  }
}

void ComicElementMotion::EndOfVideoReached(VideoPlayer& player) { player.Pause(); }

void ComicElementMotion::Update(float time) {
  if (!_curve || !_transform) return;
  float along = 0;
  if (!_loop) {
    // With a delay of 0.5 and a curve that ends at 2, time 0.3 gives 0, 1.5 gives 1, and from 2.5
    // on it stays at 2 and the stage is complete. During the delay the curve's value at 0 is
    // already applied.
    along = Clamp(time - _delay, 0, _endTime);
    if (along == _endTime) _stageComplete = true;
  } else if (_time > 0) {
    // With a period of 4, time 5 gives 0.25. A period of 0 or less stays at the curve's start, and
    // a loop never marks its stage complete.
    along = Clamp01(Repeat(time, _time) / _time);
  }

  const float value = _curve->Evaluate(along);
  MoveTransform(value);
  ChangeGraphics(value);
  if (_motionType == PLAY_VIDEO && (_loop || time >= _delay)) StartVideo();
}

void ComicElementMotion::MoveTransform(float value) {
  const Vec3 amount = value * _vector;
  switch (_motionType) {
    case TRANSLATE: return _transform->SetLocalPosition(_basePosition + amount);
    case ROTATE: return _transform->SetLocalEulerAngles(_baseEularAngles + amount);
    // SCALE replaces the base scale and fixes z at 1, while SCALE_X and SCALE_Y keep the other two
    // axes at their base.
    case SCALE: return _transform->SetLocalScale({amount.x, amount.y, 1});
    case SCALE_X: return _transform->SetLocalScale({amount.x, _baseScale.y, _baseScale.z});
    case SCALE_Y: return _transform->SetLocalScale({_baseScale.x, amount.y, _baseScale.z});
    case ROTATE_Z_CONSTANT:
      // Adds to the present angle: a curve value of 1 with a z of 90 turns 90 degrees per second,
      // and resetting the clock doesn't undo it.
      return _transform->SetLocalEulerAngles(_transform->LocalEulerAngles() +
                                             kForward * amount.z * Time::Delta());
    default: return;
  }
}

void ComicElementMotion::ChangeGraphics(float value) {
  if (_canvasGroup && _motionType == CANVASGROUP_ALPHA) _canvasGroup->alpha = value;
  if (_canvasGroup && _motionType == FLASH) {
    // Scales the alpha that stands. Listed after a CANVASGROUP_ALPHA motion in the same element,
    // it therefore dims the value that motion has just written.
    _canvasGroup->alpha *=
        1 - value * GradientNoise(0, static_cast<float>(Time::Now()) * _vector.x);
  }
  if (!_image) return;
  if (_motionType == IMAGE_ALPHA) {
    GameExtensions::SetColourIfChanged(_image, _image->color.WithAlpha(value));
  }
  if (_motionType == IMAGE_FILL) _image->SetFillAmount(value);
  if (_motionType == IMAGE_MASKABLE) _image->maskable = value > 0.5F;
}

void ComicElementMotion::StartVideo() {
  // Update calls this again until the player is prepared, and _videoPlaying then keeps it from
  // starting twice. OnShowScreen leaves that flag alone; Initialise clears it.
  if (_videoPlaying || !_videoPlayer || !_videoPlayer->IsPrepared()) return;
  _videoPlayer->Play();
  _videoPlaying = true;
}

void ComicElement::Describe(Type<ComicElement>& type) {
  type.Field("_motionStage", &ComicElement::_motionStage)
      .Field("_elements", &ComicElement::_elements)
      .Field("_currentMotionStage", &ComicElement::_currentMotionStage);
}

void ComicElement::Initialise() {
  // Must come before the loop, where the motions pick up the group. FLASH alone adds none, and has
  // no effect if the object lacks one.
  if (std::ranges::count(_elements, CANVASGROUP_ALPHA, &ComicElementMotion::_pMotionType) > 0) {
    Extensions::EnsureComponent<CanvasGroup>(Owner());
  }
  for (ComicElementMotion& motion : _elements) {
    motion.Initialise(GetTransform(), GetComponent<CanvasGroup>());
  }
}

void ComicElement::OnShowScreen() {
  for (ComicElementMotion& motion : _elements) motion._pStageComplete(false);
  UpdateElements(0);
}

void ComicElement::UpdateElements(float time) {
  for (ComicElementMotion& motion : _elements) motion.Update(time);
}

void ComicElement::OnFrame() {
  // LOOP elements move during every stage. Others hold their last pose until the current stage is
  // theirs.
  if (_motionStage != _currentMotionStage && _motionStage != eComicMotionStage::LOOP) return;
  const auto popup = ScreenComicPopup::_pInstance();
  if (popup && popup->_pComicUpdate) UpdateElements(popup->_pComicTime);
}

}  // namespace sandfin
