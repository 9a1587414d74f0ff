#pragma once

#include "engine/render/renderer.h"
#include "game/data/global_defines.h"

namespace sandfin {

/// Counts towards a spotting objective in every frame in which the renderer beside it is in view.
class SeenObjective : public Component, public VisibilityListener {
 public:
  static void Describe(Type<SeenObjective>& type);

  eLevelObjectiveType ObjectiveType() const { return _objectiveType; }
  void OnBecameVisible() override { _isVisible = true; }
  void OnBecameInvisible() override { _isVisible = false; }

 private:
  void OnFrame() override;

  eLevelObjectiveType _objectiveType = eLevelObjectiveType::REACH_EXIT;
  bool _isVisible = false;
};

}  // namespace sandfin
