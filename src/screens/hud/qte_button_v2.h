#pragma once

#include "screens/hud/qte_gauge.h"

namespace sandfin {

/// A gauge that can stand on any screen. It cannot be failed and reports nothing, and it sweeps
/// again and again while the overlay is ready for input.
class QteButton_V2 : public Component, public QteGauge {
 public:
  enum class eAccuracy { OK, GREAT, PERFECT };

  static constexpr float DURATION = 3;

  static void Describe(Type<QteButton_V2>& type);

  eAccuracy GetCurrentAccuracy() const { return eAccuracy(QteGauge::GetCurrentAccuracy()); }
  void SetFrameColour(eQteAccuracy accuracy) override;

  Ref<Transform> _pTransButton() const { return _transButton; }
  bool _pIsShowing() const { return State() != eState::IDLE; }

  /// Only the sweep can be held.
  bool _pIsPaused() const override { return QteGauge::_pIsPaused() && State() == eState::RUNNING; }
  using QteGauge::_pIsPaused;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { SetState(eState::IDLE); }
  void OnFrame() override { AdvanceGauge(); }

  bool CanLeaveIdle() const override;
  const char* LowestGradeKey() const override { return "QTE_OK"; }
  void OnStateStarted(eState state) override;
  void OnResult(eQteAccuracy accuracy, bool wasPressed) override;
  void OnOutroEnded() override { SetState(eState::IDLE); }

  Ref<Transform> _transButton;
  Ref<Transform> _transMarker;
  Ref<Image> _imgPointer;
  std::shared_ptr<Sprite> _spritePointer_Ok;
  std::shared_ptr<Sprite> _spritePointer_Great;

  Vec3 _markerScale{1};
};

}  // namespace sandfin
