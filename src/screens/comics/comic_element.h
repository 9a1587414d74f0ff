#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

class CanvasGroup;
class Image;
class VideoPlayer;

enum class eComicMotionStage { IN, LOOP, OUT, NONE, IN2 };

/// What a motion's curve drives. `SCALE_LOOP`, `CONTROL` and the `SHIP_` members drive nothing.
enum class eComicMotionType {
  TRANSLATE,
  ROTATE,
  SCALE,
  SCALE_X,
  SCALE_Y,
  CANVASGROUP_ALPHA,
  ROTATE_Z_CONSTANT,
  SCALE_LOOP,
  FLASH,
  IMAGE_ALPHA,
  SHIP_TRANSLATE_X,
  SHIP_TRANSLATE_Y,
  SHIP_TRANSLATE_Z,
  IMAGE_FILL,
  CONTROL,
  IMAGE_MASKABLE,
  PLAY_VIDEO,
  SHIP_ROTATION_X,
  SHIP_ROTATION_Y,
  SHIP_ROTATION_Z,
};

/// One curve over the comic's clock, and what it does to an element.
class ComicElementMotion {
 public:
  static void Describe(Type<ComicElementMotion>& type);

  /// Takes the element's present pose as the one that the motion starts from.
  void Initialise(Ref<Transform> transform, Ref<CanvasGroup> canvasGroup);
  void Update(float time);

  /// Holds the video's last frame.
  static void EndOfVideoReached(VideoPlayer& player);

  eComicMotionType _pMotionType() const { return _motionType; }
  bool _pStageComplete() const { return _stageComplete; }
  void _pStageComplete(bool isComplete) { _stageComplete = isComplete; }

 private:
  void MoveTransform(float value);
  void ChangeGraphics(float value);
  void StartVideo();

  eComicMotionType _motionType = eComicMotionType::TRANSLATE;
  bool _loop = false;  ///< The curve then spans 0 to 1, and `_delay` is ignored.
  std::optional<Curve> _curve;
  Vec3 _vector{0};
  float _time = 0;  ///< The loop's period.
  float _delay = 0;

  Ref<Transform> _transform;
  Ref<CanvasGroup> _canvasGroup;
  Ref<VideoPlayer> _videoPlayer;
  Ref<Image> _image;
  Vec3 _basePosition{0};
  Vec3 _baseEularAngles{0};
  Vec3 _baseScale{1};
  float _startTime = 0;
  float _endTime = 0;
  bool _stageComplete = false;
  bool _videoPlaying = false;
};

/// A part of a pop-up comic that moves on the clock of `ScreenComicPopup`.
class ComicElement : public Component {
 public:
  static void Describe(Type<ComicElement>& type);

  void Initialise();

  /// Puts every motion back at the start of the clock.
  void OnShowScreen();
  void UpdateElements(float time);

  eComicMotionStage _pCurrentMotionStage() const { return _currentMotionStage; }
  void _pCurrentMotionStage(eComicMotionStage stage) { _currentMotionStage = stage; }

 private:
  void OnFrame() override;

  eComicMotionStage _motionStage = eComicMotionStage::IN;  ///< The stage in which it moves.
  std::vector<ComicElementMotion> _elements;
  eComicMotionStage _currentMotionStage = eComicMotionStage::IN;
};

}  // namespace sandfin
