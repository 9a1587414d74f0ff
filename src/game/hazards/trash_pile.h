#pragma once

#include "game/hazards/traps.h"

namespace sandfin {

class Trash;

/// Throws the shark back, unless it comes with a speed boost: then the pile bursts.
class TrashPile : public TrapBase {
 public:
  static constexpr float MIN_DIST_TO_PLAYER_SQRD = 825;

  static void Describe(Type<TrashPile>& type);

  bool _pHasBeenDestroyed() const { return _hasBeenDestroyed; }
  void OnCollideWithPlayer() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGameStateChanged(eGameState) override;
  void Burst();

  Ref<SceneObject> _grungePfx;
  std::vector<Ref<SceneObject>> _debris;

  std::vector<Ref<Trash>> _allTrash;
  bool _hasBeenDestroyed = false;
  float _removeTimer = 0;
};

}  // namespace sandfin
