#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Animator;
class Image;
class Sprite;
class Text;

/// An interval that includes both its ends.
struct Range {
  bool Contains(float value) const { return min <= value && value <= max; }

  float min = 0;
  float max = 0;
};

/// The working of a quick-time gauge, for a component to inherit: a marker sweeps a dial, on
/// unscaled time, and one press is graded by the sweet spot that the marker is in.
class QteGauge {
 public:
  enum class eState { IDLE, INTRO, RUNNING, OUTRO };

  /// The marker sweeps from the right to the left.
  static constexpr float GAUGE_ANGLE_LEFT = -53;
  static constexpr float GAUGE_ANGLE_RIGHT = -307;
  static constexpr float GAUGE_ANGLE_RANGE = GAUGE_ANGLE_LEFT - GAUGE_ANGLE_RIGHT;

  virtual ~QteGauge() = default;

  /// Counts only while the marker sweeps.
  void OnBtnFire();
  eQteAccuracy GetCurrentAccuracy() const;
  eState State() const { return _state; }
  void SetState(eState state);

  // Times are seconds from the start of the sweep.
  void SetSweetSpot(float timeCentre, float timeRangeGreat, float timeRangePerfect);
  void SetElementRotationOnGauge(Ref<Transform> element, float time) const;
  void SetProgressFill(Ref<Image> image, float time) const;
  virtual void SetFrameColour(eQteAccuracy accuracy);

  /// A pause holds the gauge's clock. A press still counts.
  virtual bool _pIsPaused() const { return _isPaused; }
  void _pIsPaused(bool isPaused) { _isPaused = isPaused; }
  void PauseOnStart() { _pauseOnStart = true; }
  void Resume() { _isPaused = false; }

  /// Pauses, and calls back, on the first frame in which a press would be perfect.
  void PauseOnPerfect(std::function<void()> onComplete) { _onPerfect = std::move(onComplete); }

 protected:
  template <class T>
  static void DescribeGauge(Type<T>& type);

  /// Goes idle, with the sweet spots in a new place.
  void Prepare(float duration, float timeRangeGreat, float timeRangePerfect);

  /// To be called every frame.
  void AdvanceGauge();

  virtual bool CanLeaveIdle() const { return true; }
  virtual const char* LowestGradeKey() const = 0;
  virtual void OnStateStarted(eState) {}

  /// Once for each sweep, whether by a press or by the end of the dial.
  virtual void OnResult(eQteAccuracy accuracy, bool wasPressed) = 0;
  virtual void OnOutroEnded() = 0;

 private:
  void StartIdle();
  void StartIntro();
  void StartOutro();
  void ShowSweep(float time);
  void ShowResult(eQteAccuracy accuracy);
  void ClearPauses();
  float ShareOfDial(float time) const;

  Ref<SceneObject> _goBackground;
  Ref<Transform> _transResult;
  Ref<Transform> _transResultText;
  std::vector<Ref<Text>> _txtResult;
  Ref<Transform> _transSweetSpotRotation_Great;
  std::vector<Ref<Image>> _sweetSpotFillImages_Great;
  Ref<Transform> _transSweetSpotRotation_Perfect;
  std::vector<Ref<Image>> _sweetSpotFillImages_Perfect;
  Ref<Transform> _transTimeRemainingMarker;
  Ref<Image> _imgTimeRemainingFill;
  Ref<Animator> _animatorFxSweetSpot;
  Ref<Image> _imgFxSweetSpot;
  Ref<Image> _imgBackground;
  std::shared_ptr<Sprite> _spriteBackground_Ok;
  std::shared_ptr<Sprite> _spriteBackground_Great;
  Color _fxSweetSpotTintColor_Ok = kWhite;
  Color _fxSweetSpotTintColor_Great = kWhite;

  Range _sweetSpot_Great;
  Range _sweetSpot_Perfect;
  eState _state = eState::IDLE;
  float _stateTime = 0;
  float _duration = 0;
  bool _hasPressed = false;
  bool _isPaused = false;
  bool _pauseOnStart = false;
  std::optional<std::function<void()>> _onPerfect;
};

template <class T>
void QteGauge::DescribeGauge(Type<T>& type) {
  type.Field("_goBackground", &QteGauge::_goBackground)
      .Field("_transResult", &QteGauge::_transResult)
      .Field("_transResultText", &QteGauge::_transResultText)
      .Field("_txtResult", &QteGauge::_txtResult)
      .Field("_transSweetSpotRotation_Great", &QteGauge::_transSweetSpotRotation_Great)
      .Field("_sweetSpotFillImages_Great", &QteGauge::_sweetSpotFillImages_Great)
      .Field("_transSweetSpotRotation_Perfect", &QteGauge::_transSweetSpotRotation_Perfect)
      .Field("_sweetSpotFillImages_Perfect", &QteGauge::_sweetSpotFillImages_Perfect)
      .Field("_transTimeRemainingMarker", &QteGauge::_transTimeRemainingMarker)
      .Field("_imgTimeRemainingFill", &QteGauge::_imgTimeRemainingFill)
      .Field("_animatorFxSweetSpot", &QteGauge::_animatorFxSweetSpot)
      .Field("_imgFxSweetSpot", &QteGauge::_imgFxSweetSpot)
      .Field("_imgBackground", &QteGauge::_imgBackground)
      .Field("_spriteBackground_Ok", &QteGauge::_spriteBackground_Ok)
      .Field("_spriteBackground_Great", &QteGauge::_spriteBackground_Great)
      .Field("_fxSweetSpotTintColor_Ok", &QteGauge::_fxSweetSpotTintColor_Ok)
      .Field("_fxSweetSpotTintColor_Great", &QteGauge::_fxSweetSpotTintColor_Great)
      .Handler("OnBtnFire", &QteGauge::OnBtnFire);
}

}  // namespace sandfin
