#pragma once

#include <array>

#include "screens/hud/tokens.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class Animation;
class Hook;
class ParticleSystem;
class ShineEffect;
class TervaneButton;

/// The boost button, in a ring that shows the charges in hand.
class ScreenLayerGameSpeedBoost : public ScreenBaseOf<ScreenLayerGameSpeedBoost> {
 public:
  /// The ring's fill for each number of charges.
  static constexpr std::array SEGMENT_THRESHOLDS{0.0F, 0.3F, 0.65F, 1.0F};

  static void Describe(Type<ScreenLayerGameSpeedBoost>& type);

  /// Flies a token from a place in the world, and adds the charge when it lands.
  void MoveTokenToButton(Vec3 fromPos);
  void SetButtonSegment(int amount, bool tween, float duration = 0.5F);
  void OnBtnDown();
  void PulsePanel();
  void PulseButtonForBreakableBoost(bool isPulse);
  void OnPlayerCaughtOnHook(const Hook&) { ShowPanel(false); }
  void OnPlayerReleaseFromHook() { ShowPanel(true); }
  void OnSwitchControls(bool isLeftControls);

  Ref<SceneObject> _pFtueHand() const { return _ftueHand; }

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void ShowPanel(bool isShown);

  Ref<TervaneButton> _btn;
  Ref<Image> _btnSegmentsImg;
  Ref<SceneObject> _arrowActive;
  Ref<SceneObject> _arrowDeactive;
  Ref<RectTransform> _btnPanelRect;
  Ref<TemplatePool> _tokenPool;
  Ref<Image> _segmentFill;
  Ref<Animation> _pulseAnim;
  Ref<ParticleSystem> _firePfx;
  std::vector<Ref<ShineEffect>> _shineEffects;
  Ref<SceneObject> _ftueHand;
  Ref<RectTransform> _buttonRect;
  Vec2 _rightHandPosition{0};
  Vec2 _leftHandPosition{0};

  TokenSequences _tokenSequences;
  bool _isPulsingButtonForBreakableWall = false;
};

}  // namespace sandfin
