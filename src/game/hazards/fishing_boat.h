#pragma once

#include "engine/navigation/bezier_path.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

class Animator;
class Rope;

/// Catches the shark once, unless that is boosting.
class Hook : public Component {
 public:
  static void Describe(Type<Hook>& type);

  Ref<Transform> _pPlayerContainer() const { return _playerContainer; }
  bool HasCaughtPlayer() const { return _hasCaughtPlayer; }

  Event<> _OnCaughtPlayer;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<Transform> _playerContainer;
  bool _hasCaughtPlayer = false;
};

/// A trawler, which lowers its hook and drags it along a path while the shark is near. Its own
/// trigger is the stretch that the shark must cross to have avoided the hook.
class FishingBoat : public Component {
 public:
  static constexpr float MIN_DIST_TO_PLAYER_SQRD = 500;

  static void Describe(Type<FishingBoat>& type);

  void OnPlayerEscaped();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  void OnCaughtPlayer();
  void OnPathChanged();
  void UpdatePathMove();
  void Leave();
  bool IsAboveHook(const Collider& shark) const;

  Ref<Rope> _slover;
  Ref<Hook> _hook;
  Ref<Animator> _hookAnimator;
  float _moveSpeed = 1;
  Ref<BezierPath> _curvePath;
  EndOfPath _endOfPathInstruction = EndOfPath::Loop;

  float _distanceTravelled = 0;
  bool _hasCaughtPlayer = false;
  bool _hasPlayerEntered = false;
  bool _hasPlayerEnteredAbove = false;  ///< At a greater z than the hook.
};

}  // namespace sandfin
